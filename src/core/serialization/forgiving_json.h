#pragma once

#include <string_view>

#include "engine/reflect/json.h"

namespace tarnwick {

/// Reads the text's first value and ignores the rest. Malformed text gives null rather than an error, and a number
/// without a decimal point that is no 64-bit integer gives 0. Only a bad "\u" escape throws.
Json ParseForgivingJson(std::string_view text);

}  // namespace tarnwick
