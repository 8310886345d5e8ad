/*
 * Compares names with A to Z lowered, so "Color" equals "color"; names of different lengths never
 * match.
 */
#include "engine/reflect/names.h"

#include <algorithm>

namespace tarnwick::detail {

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace tarnwick::detail
