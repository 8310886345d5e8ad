#include "core/scene/resource_extensions.h"

#include "engine/scene/asset_library.h"

namespace tarnwick {

std::vector<std::string> ResourceExtensions::FilesUnder(std::string_view path) {
    const std::string folder = std::filesystem::path(path) / "";
    std::vector<std::string> files = Resources::All().Library()->Files();
    std::erase_if(files, [&](const std::string& file) { return !file.starts_with(folder); });
    return files;
}

}  // namespace tarnwick
