#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarnwick {

using Hash128 = std::array<std::uint32_t, 4>;

/// The folder in which downloaded bundles are kept, by address and version.
namespace BundleCache {

/// Where that version is, or would be.
std::filesystem::path PathOf(std::string_view url, const Hash128& version);
/// Throws if it cannot be written.
void Store(std::string_view url, const Hash128& version, std::string_view bytes);
/// Open bundles stay readable.
void Clear();

}  // namespace BundleCache
}  // namespace tarnwick
