#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace tarnwick {

/// Fills the placeholders {0}, {1}, ... of a localized text. A placeholder without a value throws.
template <class... Values>
std::string CompositeFormat(std::string_view text, const Values&... values) {
    return fmt::vformat(text, fmt::make_format_args(values...));
}

}  // namespace tarnwick
