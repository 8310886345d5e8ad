#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "content/asset_provider.h"
#include "content/provider/bundle_swap.h"
#include "di/inject.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_loading.h"

namespace tarnwick {

class AbstractLogger;
class IBundleLoader;
class IRoutineRunner;

/// Serves each request from a bundle that it opens at the end of the frame, and closes after the last request for it
/// unless it was preloaded. An asset or a scene is therefore there one frame after it was asked for, or when its
/// pictures have been decoded.
class AssetProvider : public IAssetProvider, public Injectable {
public:
    Promise<> PreloadAssetBundle(const std::string& bundleId) override;
    Promise<> UnloadAssetBundle(const std::string& bundleId, bool unloadAllLoadedObjects) override;
    Promise<> LoadScene(const std::string& sceneId) override;
    Promise<> LoadSceneAdditive(const std::string& sceneId, bool autoCleanup) override;
    Promise<std::shared_ptr<TextAsset>> LoadStaticDataAsset(const std::string& assetId) override;

    /// Logs each bundle that a request holds open, with the number of its holders.
    void PrintBundleSwapEntries() const;
    /// Logs each preloaded bundle.
    void PrintBundleCacheEntries() const;

protected:
    Promise<std::shared_ptr<Asset>> LoadAssetOfType(const std::string& assetId, const std::string& bundleId,
                                                    AssetType type) override;

private:
    using AssetPromise = Promise<std::shared_ptr<Asset>>;
    using Entry = std::shared_ptr<BundleSwapEntry>;

    /// The promise of the pending request with this key, or else a new one, which `serve` has to settle.
    template <class P, class Serve>
    P Request(const std::string& key, Serve serve);

    Promise<> RequestScene(const std::string& sceneId, LoadSceneMode mode, bool autoCleanup);
    Promise<> EnterScene(const std::string& sceneId, LoadSceneMode mode, const BundleSwapEntry& entry);
    void ReadAsset(const std::string& assetId, AssetType type, const Entry& entry, const AssetPromise& promise);
    Routine UnloadAssetBundleCoroutine(std::string bundleId, bool unloadAllLoadedObjects, Promise<> promise);

    /// Gives the caller a hold on the bundle, which it ends with `TryCleanBundleEntry`. If the bundle cannot be
    /// loaded it fails `request` instead.
    void WhenBundleIsInSwap(const std::string& bundleId, const PromiseBase& request,
                            std::function<void(const Entry&)> use);
    Routine LoadBundleIntoSwap(std::string bundleId, Promise<Entry> loaded);
    std::shared_ptr<Bundle> FindOpenBundle(const std::string& bundleId) const;
    void HoldInSwap(const std::string& bundleId, std::shared_ptr<Bundle> bundle);
    void TryCleanBundleEntry(const BundleSwapEntry& entry);

    Inject<IRoutineRunner> _routineRunner{this};
    Inject<AbstractLogger> _logger{this};
    Inject<IBundleLoader> _bundleLoader{this};

    /// Each is a promise of the type that its key's operation returns.
    std::map<std::string, std::any> _pendingPromises;
    /// The preloaded bundles.
    std::map<std::string, std::shared_ptr<Bundle>> _bundleCache;
    BundleSwap _bundleSwap;
    /// The bundles on their way into the swap.
    std::map<std::string, Promise<Entry>> _swapRequestLocks;
};

}  // namespace tarnwick
