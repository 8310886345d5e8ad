#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

/// Resolves the backslash sequences of a stored text as a regular expression would. Throws for an unknown one.
std::string Unescape(std::string_view text);

}  // namespace tarnwick
