#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/singleton_behaviour.h"
#include "engine/scene/bundle.h"

namespace tarnwick {

/// Names an asset, and the group with which its bundle is unloaded.
struct DataAssetInfo {
    enum class BundleCategory { powerup, perk, background, character, enemy, sfx, challenge };

    BundleCategory Category = BundleCategory::powerup;
    std::string BundleName;
    std::string AssetName;
};

/// Loads single assets through the content manager's own register of bundles, past the asset provider.
class DataAssetLoader {
public:
    /// Calls back with the asset, or with null if the bundle lacks it; never, if the bundle cannot be loaded.
    template <class T>
    static void Load(const DataAssetInfo& assetInfo, Delegate<std::shared_ptr<T>> onLoaded) {
        WithBundle(assetInfo.BundleName,
                   [name = assetInfo.AssetName, onLoaded](Bundle& bundle) { onLoaded(bundle.Load<T>(name)); });
    }

    static void Unload(const DataAssetInfo& assetInfo, bool unloadAllLoadedObjects);

private:
    static void WithBundle(const std::string& bundleId, std::function<void(Bundle&)> use);
};

/// Remembers what it has loaded, so that a whole category can be unloaded.
class DataAssetManager : public IndestructibleSingletonBehaviour<DataAssetManager> {
public:
    template <class T>
    void Load(const DataAssetInfo& assetInfo, Delegate<std::shared_ptr<T>> onLoaded) {
        _lookup[assetInfo.Category].push_back(assetInfo);
        DataAssetLoader::Load<T>(assetInfo, std::move(onLoaded));
    }

    void UnloadBundleCategory(DataAssetInfo::BundleCategory category, bool unloadAllLoadedObjects);

private:
    std::map<DataAssetInfo::BundleCategory, std::vector<DataAssetInfo>> _lookup;
};

}  // namespace tarnwick
