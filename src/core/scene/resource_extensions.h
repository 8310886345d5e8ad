#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/resources.h"

namespace tarnwick::ResourceExtensions {

/// The file names of the resources in a folder and below it; an empty path means all of them.
std::vector<std::string> FilesUnder(std::string_view path);

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& file : FilesUnder(path)) {
        if (std::shared_ptr<T> asset = Resources::Load<T>(file)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

}  // namespace tarnwick::ResourceExtensions
