/*
 * Judges a name by its text alone, without touching the disk, so the file it names need not exist
 * yet.
 */
#include "content/library/storage/asset_paths.h"

#include <algorithm>
#include <filesystem>

namespace tarnwick {

bool StaysInsideFolder(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path(name);
    // Each whole segment is compared, so "a/../b" is refused although it would end up inside,
    // while "a..b" passes.
    return !path.has_root_path() && std::ranges::none_of(path, [](const auto& segment) { return segment == ".."; });
}

}  // namespace tarnwick
