/*
 * Keeps downloaded bundles as files in one folder, named so that the same address and version lead
 * back to the same path.
 */
#include "engine/scene/bundle_cache.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace tarnwick::BundleCache {
namespace {

std::filesystem::path Folder() {
    return Engine::Options().dataFolder / "bundle_cache";
}

}  // namespace

std::filesystem::path PathOf(std::string_view url, const Hash128& version) {
    // Each number is padded to eight hex digits, so {1, 2, 3, 4} gives
    // 00000001000000020000000300000004; unpadded, different versions could run together into one
    // name.
    return Folder() / fmt::format("{}-{:08x}", ToHex(Md5(url)), fmt::join(version, ""));
}

void Store(std::string_view url, const Hash128& version, std::string_view bytes) {
    std::filesystem::create_directories(Folder());
    Files::Write(PathOf(url, version), bytes);
}

void Clear() {
    // Whatever cannot be removed only takes up room.
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace tarnwick::BundleCache
