#pragma once

#include <memory>
#include <string>

#include "engine/event/promise.h"
#include "engine/scene/asset.h"
#include "engine/scene/asset_type.h"

namespace tarnwick {

/// The one door to the content of bundles. Nothing settles within the call, and a request that equals a pending one
/// joins it.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// Keeps the bundle open until it is unloaded. Any other is open only while a request needs it.
    virtual Promise<> PreloadAssetBundle(const std::string& bundleId) = 0;
    /// Undoes a preload, and never fails. With `unloadAllLoadedObjects` the bundle's assets are no longer alive.
    virtual Promise<> UnloadAssetBundle(const std::string& bundleId, bool unloadAllLoadedObjects) = 0;

    /// Replaces the loaded scenes. The scene "included/MainMenu" lives in the bundle "included/mainmenu_scene".
    virtual Promise<> LoadScene(const std::string& sceneId) = 0;
    /// Without `autoCleanup` the scene's bundle stays open for good.
    virtual Promise<> LoadSceneAdditive(const std::string& sceneId, bool autoCleanup = true) = 0;

    /// Never gives null: it fails if the bundle has no `T` of that name.
    template <class T>
    Promise<std::shared_ptr<T>> LoadAsset(const std::string& assetId, const std::string& bundleId) {
        return AssetPromiseAs<T>(LoadAssetOfType(assetId, bundleId, AssetType::Of<T>()));
    }
    virtual Promise<std::shared_ptr<TextAsset>> LoadStaticDataAsset(const std::string& assetId) = 0;

protected:
    virtual Promise<std::shared_ptr<Asset>> LoadAssetOfType(const std::string& assetId, const std::string& bundleId,
                                                            AssetType type) = 0;
};

}  // namespace tarnwick
