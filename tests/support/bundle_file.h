#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tarnwick {

/// Writes a bundle of the given files, by name with ending, making its folder if need be.
void WriteBundleFile(const std::filesystem::path& path, const std::map<std::string, std::string>& files);

}  // namespace tarnwick
