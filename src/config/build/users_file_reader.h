#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::BuildInfo {

/// The data folder's settings text made into strict JSON, and what had to be mended on the way.
struct UsersFileText {
    std::string json;
    /// One line for each of the first `kMendsTold` commas that were missing or had nothing after them, naming the line
    /// and column.
    std::vector<std::string> mended;
    /// How many commas were mended in all.
    std::size_t mendedCount = 0;

    /// A file written without any commas would otherwise fill the log, and the memory, with a line for each setting.
    static constexpr std::size_t kMendsTold = 20;
    /// Read, a value takes some hundred bytes, so that a file of small values could take gigabytes; this leaves room
    /// for half a million settings.
    static constexpr std::size_t kMostValues = 600'000;
};

/// Checks the text of a user's settings file as JSON. Earlier versions took commas as optional, so a comma missing
/// between two members or items, or one before a closing brace or bracket, is mended and reported; anything else
/// that is not JSON, a NUL byte among it, or more than `kMostValues` values, throws std::runtime_error saying in words
/// what is wrong and where.
UsersFileText MendUsersFileText(std::string_view text);

}  // namespace tarnwick::BuildInfo
