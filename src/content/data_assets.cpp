/*
 * Loads bundles through the content manager and hands them to a callback, and unloads them singly
 * or by category.
 */
#include "content/data_assets.h"

#include "content/library/content_manager.h"

namespace tarnwick {
namespace {

/// A bundle that is already loaded is used within the first step.
Routine UseOnceLoaded(BundleTask load, std::function<void(Bundle&)> use) {
    co_await load.Run();
    // A failed load ends here in silence: the callback is dropped without a call.
    if (load.HasSucceeded()) {
        use(*load.Data());
    }
}

}  // namespace

void DataAssetLoader::WithBundle(const std::string& bundleId, std::function<void(Bundle&)> use) {
    const Ref<ContentManager> manager = ContentManager::Instance();
    // The routine takes the task and the callback by value, since it may outlive this call.
    manager->StartRoutine(UseOnceLoaded(manager->Bundles().LoadAssetBundle(bundleId), std::move(use)));
}

void DataAssetLoader::Unload(const DataAssetInfo& assetInfo, bool unloadAllLoadedObjects) {
    ContentManager::Instance()->Bundles().UnloadAssetBundle(assetInfo.BundleName, unloadAllLoadedObjects);
}

void DataAssetManager::UnloadBundleCategory(DataAssetInfo::BundleCategory category, bool unloadAllLoadedObjects) {
    // The stored list is emptied before the first unload. It has one entry per Load, so two loads
    // from one bundle lead to two Unload calls.
    for (const DataAssetInfo& assetInfo : std::exchange(_lookup[category], {})) {
        DataAssetLoader::Unload(assetInfo, unloadAllLoadedObjects);
    }
}

}  // namespace tarnwick
