#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Cutting and reading of plain texts. Nothing here depends on the user's locale.
namespace tarnwick::StringExtensions {

/// Cuts at each of the separator characters, and keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// These allow white space around the value, a sign before a number, and any letter case in "true" and "false".
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace tarnwick::StringExtensions
