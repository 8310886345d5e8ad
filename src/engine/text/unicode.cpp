/*
 * Wraps ICU behind standard strings: case mapping, walking over code points, conversion to and
 * from UTF-16, and formatting by locale. Whole-string work goes through an ICU string and back,
 * while the code point functions step through the UTF-8 bytes in place.
 */
#include "engine/text/unicode.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

namespace tarnwick::Unicode {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

// The view is copied into a string because ICU expects a terminated one. A failed creation throws
// before the format is used.
template <class Number>
std::string Format(Number number, std::string_view locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale::createCanonical(std::string(locale).c_str()), style, status));
    if (U_FAILURE(status)) {
        throw std::invalid_argument("No number format for the locale " + std::string(locale));
    }
    icu::UnicodeString result;
    return FromIcu(format->format(number, result));
}

// Four units hold a three-letter code and its terminator. A locale without a known currency gives
// an empty string.
std::string CurrencyOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::array<char16_t, 4> code{};
    ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
    return U_SUCCESS(status) ? FromUtf16(code.data()) : std::string();
}

}  // namespace

// The root locale keeps language rules out: "i" becomes "I" even on a Turkish system. The result
// may be longer than the input, as "ß" becomes "SS".
std::string ToUpper(std::string_view text) {
    return FromIcu(ToIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return FromIcu(ToIcu(text).toLower(icu::Locale::getRoot()));
}

// Maps one code point to one, so "ß" stays as it is here, unlike in the string version.
char32_t ToUpper(char32_t codePoint) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint)));
}

// `offset` must be less than the text's size. Malformed bytes also move it forward, which is what
// lets the loops below end.
char32_t Next(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), codePoint);
    return static_cast<char32_t>(codePoint);
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        Next(text, offset);
    }
    return count;
}

// Cuts between code points and not inside one: a count of 1 on "é!" returns the two bytes of "é".
// The result is a view of the caller's bytes and must not outlive them.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString converted = ToIcu(text);
    // The length is in UTF-16 units, so a code point above U+FFFF counts as two.
    return {converted.getBuffer(), static_cast<std::size_t>(converted.length())};
}

std::string FromUtf16(std::u16string_view text) {
    return FromIcu(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string FormatNumber(std::int64_t number, std::string_view locale) {
    return Format(number, locale, UNUM_DECIMAL);
}

std::string FormatCurrency(double amount, std::string_view locale) {
    return Format(amount, locale, UNUM_CURRENCY);
}

std::optional<std::string> FindLocaleOfCurrency(std::string_view currencyCode) {
    const std::string wanted = ToUpper(currencyCode);
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, static_cast<std::size_t>(count))) {
        // Locales without a country are skipped, as they name a language and no region. An empty
        // code must be refused, or it would equal the empty result of a locale whose currency
        // lookup failed.
        if (*locale.getCountry() != '\0' && !wanted.empty() && CurrencyOf(locale) == wanted) {
            return locale.getName();
        }
    }
    return std::nullopt;
}

}  // namespace tarnwick::Unicode
