#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::BuildInfo {

/// The data folder's settings text made into strict JSON, and what had to be mended on the way.
struct UsersFileText {
    std::string json;
    /// One line for each comma that was missing or had nothing after it, naming the line and column.
    std::vector<std::string> mended;
};

/// Checks the text of a user's settings file as JSON. Earlier versions took commas as optional, so a comma missing
/// between two members or items, or one before a closing brace or bracket, is mended and reported; anything else
/// that is not JSON, a NUL byte among it, throws std::runtime_error saying in words what is wrong and where.
UsersFileText MendUsersFileText(std::string_view text);

}  // namespace tarnwick::BuildInfo
