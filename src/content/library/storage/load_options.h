#pragma once

#include <cstdint>

#include "config/build/build_enums.h"
#include "engine/scene/bundle_cache.h"

namespace tarnwick {

/// Identifies one build of a bundle. The default is all zero.
struct AssetHash {
    AssetHash() = default;
    AssetHash(const Hash128& hash, std::uint32_t crc) : Hash(hash), Crc(crc) {}
    AssetHash(int version, std::uint32_t crc) : Hash{0, 0, 0, static_cast<std::uint32_t>(version)}, Crc(crc) {}

    /// The version under which the bundle cache keeps it.
    Hash128 Hash{};
    /// Checked when the bundle is opened, unless it is 0.
    std::uint32_t Crc = 0;
};

/// What a reader is told besides the path.
struct LoadOptions {
    AssetHash Hash;
    ConfiguredItemPackageCompressionType PackageCompressionType = ConfiguredItemPackageCompressionType::none;
    AssetBundleCompressionType BundleCompressionType = AssetBundleCompressionType::uncompressed;
};

}  // namespace tarnwick
