#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/event/promise.h"
#include "engine/scene/asset_type.h"

namespace tarnwick {

class AssetLibrary;

/// An open file of assets. It keeps what it has loaded until it is unloaded; after that an asset lives for as long as
/// someone holds it, and is the same object if it is loaded again meanwhile.
///
/// A missing asset, or one of another type, is null. A damaged one throws, or fails the promise, with `AssetError`.
/// Promises settle in a later frame; on a manual clock always in the next.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Throws `AssetError`. A `crc` other than 0 must be the CRC-32 of the file.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& path, std::uint32_t crc = 0);
    /// The folder of the files that ship with the game; its bundles are at "bundle/<bundle id>".
    static std::filesystem::path StreamingFolder();

    explicit Bundle(std::shared_ptr<AssetLibrary> library) : _library(std::move(library)) {}

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        return std::dynamic_pointer_cast<T>(Load(_library, name, AssetType::Of<T>()));
    }

    template <class T>
    Promise<std::shared_ptr<T>> LoadAsync(std::string_view name) {
        return AssetPromiseAs<T>(LoadAsync(name, AssetType::Of<T>()));
    }
    Promise<std::shared_ptr<Asset>> LoadAsync(std::string_view name, AssetType type);

    Promise<std::vector<std::shared_ptr<Asset>>> LoadAllAsync();

    /// Whether there is an asset of that name, of whatever type.
    bool Contains(std::string_view name) const;
    bool HasScenes() const;

    /// Loads that are under way still finish. With `destroyAssets`, those loaded from it are no longer `IsAlive`.
    void Unload(bool destroyAssets);
    /// False once unloaded; it then holds nothing.
    bool IsAlive() const { return _library != nullptr; }

    const std::shared_ptr<AssetLibrary>& Library() const { return _library; }

private:
    std::shared_ptr<Asset> Load(const std::shared_ptr<AssetLibrary>& library, std::string_view name, AssetType type);
    std::shared_ptr<Asset> Keep(std::shared_ptr<Asset> asset);

    std::shared_ptr<AssetLibrary> _library;
    std::set<std::shared_ptr<Asset>> _loaded;
};

}  // namespace tarnwick
