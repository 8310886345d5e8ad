#pragma once

#include <set>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/library/bundles/asset_bundle_controller.h"
#include "content/library/bundles/dependency_controllers.h"
#include "content/library/content_service_info.h"
#include "content/library/storage/storage_controller.h"
#include "core/scene/singleton_behaviour.h"

namespace tarnwick {

/// The front of the content library: it finds an asset in the storages of its item, in the configured order.
class ContentManager : public IndestructibleSingletonBehaviour<ContentManager> {
public:
    static constexpr const char* kLogLevelKey = "contentmanager.loglevel";
    static constexpr ConfiguredItem AssetBundleConfiguredItem = ConfiguredItem::bundle;

    ContentManager();

    /// Only the dependencies have to wait for it. The content services and the device's capabilities are what an
    /// update controller would take; the manager starts none.
    ContentTask<> Init(const std::vector<std::shared_ptr<ContentServiceInfo>>& contentServiceList = {},
                       const std::vector<std::string>& deviceRequirementList = {});
    bool IsInitialized() const { return _assetBundleDependencyController != nullptr; }

    /// From the first storage that can give it, whatever kept the earlier ones from doing so.
    template <class T>
    ContentTask<T> LoadAsset(ConfiguredItem item, const std::string& assetId, const AssetHash& hash = {}) {
        return ForwardTask<T>(LoadFromAnywhere(TypeId::Of<T>(), item, assetId, hash));
    }

    /// The error is a `content::Error` if the text cannot be loaded, and an `Error` if it cannot be decoded.
    template <class T>
    TaskEnumerator<T> LoadJson(ConfiguredItem item, const std::string& assetId) {
        return DecodeJsonTask<T, std::any>(LoadAsset<std::string>(item, assetId), std::identity());
    }

    /// As a file, in the data folder or among those that ship with the game.
    bool DoesAssetExist(ConfiguredItem item, const std::string& assetId) const;
    /// Fixed at its first use.
    const std::vector<ConfiguredItemStorageId>& FindConfiguredItemStorageIdList(ConfiguredItem item);

    AssetBundleController& Bundles() { return _assetBundleController; }
    /// Throws before `Init`.
    IAssetBundleDependencyController& Dependencies() const;
    void AddDependentAssetBundleIdList(const std::string& bundleId,
                                       const std::vector<std::string>& dependencyIds) const;

    /// Sets the level of the whole library, for this run and later ones.
    static void SetLogLevel(content::LogLevel level);
    /// The debugger's "contentmanager.setloglevel"; gives its reply.
    static std::string SetLogLevelCommand(int level);

protected:
    void OnSingletonAwake() override;

private:
    ContentTask<> LoadFromAnywhere(TypeId type, ConfiguredItem item, std::string assetId, AssetHash hash);

    StorageController _storageController;
    AssetBundleController _assetBundleController;
    std::unique_ptr<IAssetBundleDependencyController> _assetBundleDependencyController;
    std::map<ConfiguredItem, std::vector<ConfiguredItemStorageId>> _configuredItemStorageIdListDict;
    /// The assets that a storage holds but could not give, each told of once a run.
    std::set<std::pair<ConfiguredItemStorageId, std::string>> _unusable;
};

}  // namespace tarnwick
