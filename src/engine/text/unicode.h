#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; malformed bytes read as U+FFFD. Nothing here depends on the process
/// locale. A `locale` is a tag such as "en-us" or "de_DE".
namespace tarnwick::Unicode {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
char32_t ToUpper(char32_t codePoint);

/// Reads the code point that starts at byte `offset`, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
std::size_t CodePointCount(std::string_view text);
/// The first `count` code points, or all of them when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

/// With the locale's digit grouping: "12,500".
std::string FormatNumber(std::int64_t number, std::string_view locale = "en-us");
/// In the locale's own currency: "$1.99".
std::string FormatCurrency(double amount, std::string_view locale);
/// The first regional locale whose currency has this ISO code, in either case.
std::optional<std::string> FindLocaleOfCurrency(std::string_view currencyCode);

}  // namespace tarnwick::Unicode
