#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace tarnwick::detail {

/// Compares identifiers, so only ASCII letters count as having a case.
bool SameName(std::string_view a, std::string_view b);

/// The whole text as a number, whatever the locale.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace tarnwick::detail
