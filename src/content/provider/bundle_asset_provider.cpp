#include "content/provider/bundle_asset_provider.h"

#include <fmt/format.h>

#include "content/provider/bundle_loader.h"
#include "engine/scene/resources.h"
#include "frame/file_utils.h"
#include "frame/logging/abstract_logger.h"
#include "frame/services/runners.h"

namespace tarnwick {
namespace {

std::string RequestKey(std::initializer_list<std::string_view> elements) {
    return fmt::format("{}", fmt::join(elements, "\n"));
}

/// Runs the loader's task, once a frame, and settles the promise with its bundle.
Routine ReadBundle(BundleTask load, std::string bundleId, Promise<std::shared_ptr<Bundle>> promise) {
    const auto fail = [&](const std::string& reason) {
        promise.Reject(AssetError(fmt::format("Failed to load bundle {0}. {1}", bundleId, reason)));
    };
    try {
        co_await load.Run();
    } catch (const std::exception& error) {
        fail(fmt::format("Received error: {}", error.what()));
        co_return;
    }
    if (load.HasError()) {
        fail("Received error: " + load.Error().ToString());
    } else if (!load.HasSucceeded() || !load.Data()) {
        fail("Unknown error occured.");
    } else {
        promise.Resolve(load.Data());
    }
}

}  // namespace

template <class P, class Serve>
P AssetProvider::Request(const std::string& key, Serve serve) {
    const auto [pending, isNew] = _pendingPromises.try_emplace(key, P());
    const auto promise = std::any_cast<P>(pending->second);
    if (isNew) {
        _logger->LogInfo("Created new promise for request: {0}", key);
        // Attached first, so that a caller's handler can already make the same request anew.
        const auto forget = [this, key] { _pendingPromises.erase(key); };
        promise.Then(this, forget).Fail(this, forget);
        serve(promise);
    }
    return promise;
}

Promise<> AssetProvider::PreloadAssetBundle(const std::string& bundleId) {
    _logger->LogInfo("PreloadAssetBundle requested for bundle id: {0}", bundleId);
    return Request<Promise<>>(RequestKey({"PreloadAssetBundle", bundleId}), [&](const Promise<>& promise) {
        WhenBundleIsInSwap(bundleId, promise, [this, promise](const Entry& entry) {
            _bundleCache.emplace(entry->Id, entry->Handle);
            TryCleanBundleEntry(*entry);
            promise.Resolve();
        });
    });
}

Promise<> AssetProvider::UnloadAssetBundle(const std::string& bundleId, bool unloadAllLoadedObjects) {
    _logger->LogInfo("UnloadAssetBundle requested for bundle id: {0}", bundleId);
    const std::string key = RequestKey({"UnloadAssetBundle", bundleId, unloadAllLoadedObjects ? "True" : "False"});
    return Request<Promise<>>(key, [&](const Promise<>& promise) {
        _routineRunner->StartRoutine(UnloadAssetBundleCoroutine(bundleId, unloadAllLoadedObjects, promise));
    });
}

Routine AssetProvider::UnloadAssetBundleCoroutine(std::string bundleId, bool unloadAllLoadedObjects,
                                                  Promise<> promise) {
    co_await EndOfFrame();
    if (const auto cached = _bundleCache.extract(bundleId)) {
        cached.mapped()->Unload(unloadAllLoadedObjects);
        Resources::UnloadUnusedAssets().ForwardTo(promise);
    } else {
        _logger->LogInfo("Bundle {0} was not in cache. Ignoring request.", bundleId);
        promise.Resolve();
    }
}

Promise<> AssetProvider::LoadScene(const std::string& sceneId) {
    _logger->LogInfo("LoadScene requested with scene id: {0}", sceneId);
    return RequestScene(sceneId, LoadSceneMode::Single, /*autoCleanup=*/true);
}

Promise<> AssetProvider::LoadSceneAdditive(const std::string& sceneId, bool autoCleanup) {
    _logger->LogInfo("LoadSceneAdditive requested with scene id: {0}", sceneId);
    return RequestScene(sceneId, LoadSceneMode::Additive, autoCleanup);
}

Promise<> AssetProvider::RequestScene(const std::string& sceneId, LoadSceneMode mode, bool autoCleanup) {
    return Request<Promise<>>(RequestKey({"LoadScene", sceneId}), [&](const Promise<>& promise) {
        WhenBundleIsInSwap(FileUtils::GetBundleIdForScene(sceneId), promise, [=, this](const Entry& entry) {
            const Promise<> entered = EnterScene(sceneId, mode, *entry);
            const auto letGo = [this, entry] { TryCleanBundleEntry(*entry); };
            if (autoCleanup) {
                entered.Then(this, letGo);
            }
            entered.Fail(this, letGo).ForwardTo(promise);
        });
    });
}

Promise<> AssetProvider::EnterScene(const std::string& sceneId, LoadSceneMode mode, const BundleSwapEntry& entry) {
    const std::string sceneName = sceneId.substr(sceneId.rfind('/') + 1);
    if (!SceneExists(sceneName, entry.Handle)) {
        return Promise<>::Rejected(
            AssetError(fmt::format("Failed to load scene {0} from bundle {1}. Not found.", sceneName, entry.Id)));
    }
    _logger->LogInfo("Loading scene: {0} in assets from bundle: {1}", sceneName, entry.Id);
    return LoadSceneAsync(sceneName, mode, entry.Handle);
}

void AssetProvider::PrintBundleSwapEntries() const {
    _logger->LogInfo("Bundles held open: {0}", _bundleSwap.Entries().size());
    for (const auto& [bundleId, entry] : _bundleSwap.Entries()) {
        _logger->LogInfo("  {0} (held {1} times)", bundleId, entry->RefCount);
    }
}

void AssetProvider::PrintBundleCacheEntries() const {
    _logger->LogInfo("Bundles preloaded: {0}", _bundleCache.size());
    for (const auto& [bundleId, bundle] : _bundleCache) {
        _logger->LogInfo("  {0}", bundleId);
    }
}

Promise<std::shared_ptr<TextAsset>> AssetProvider::LoadStaticDataAsset(const std::string& assetId) {
    _logger->LogInfo("LoadStaticDataAsset requested with asset id: {0} ", assetId);
    return LoadAsset<TextAsset>(assetId, FileUtils::StaticDataBundleId);
}

Promise<std::shared_ptr<Asset>> AssetProvider::LoadAssetOfType(const std::string& assetId, const std::string& bundleId,
                                                               AssetType type) {
    _logger->LogInfo("LoadAsset requested with asset id: {0} and bundle id: {1}", assetId, bundleId);
    return Request<AssetPromise>(
        RequestKey({"LoadAsset", assetId, bundleId, type.Name}), [&](const AssetPromise& promise) {
            WhenBundleIsInSwap(bundleId, promise,
                               [=, this](const Entry& entry) { ReadAsset(assetId, type, entry, promise); });
        });
}

void AssetProvider::ReadAsset(const std::string& assetId, AssetType type, const Entry& entry,
                              const AssetPromise& promise) {
    entry->Handle->LoadAsync(assetId, type)
        .Then([=](const std::shared_ptr<Asset>& asset) {
            if (asset) {
                promise.Resolve(asset);
            } else {
                promise.Reject(
                    AssetError(fmt::format("Asset {0} ({1}) is not a valid {2}.", assetId, entry->Id, type.Name)));
            }
        })
        .Fail([promise](const Error& error) { promise.Reject(error); })
        .Finally(this, [this, entry] { TryCleanBundleEntry(*entry); });
}

void AssetProvider::WhenBundleIsInSwap(const std::string& bundleId, const PromiseBase& request,
                                       std::function<void(const Entry&)> use) {
    const auto [lock, isFirst] = _swapRequestLocks.try_emplace(bundleId);
    const Promise<Entry> loaded = lock->second;
    if (isFirst) {
        _logger->LogInfo("Bundle {0} will be added to swap.", bundleId);
        const auto unlock = [this, bundleId] { _swapRequestLocks.erase(bundleId); };
        loaded.Then(this, unlock).Fail(this, unlock);
        _routineRunner->StartRoutine(LoadBundleIntoSwap(bundleId, loaded));
    } else {
        _logger->LogInfo("Bundle {0} is already being added to swap; waiting until complete.", bundleId);
        _bundleSwap.Retain(bundleId);
        loaded.Fail(this, [this, bundleId] { _bundleSwap.Release(bundleId); });
    }
    loaded.Then(this, std::move(use)).Fail([request](const Error& error) { request.Reject(error); });
}

Routine AssetProvider::LoadBundleIntoSwap(std::string bundleId, Promise<Entry> loaded) {
    co_await EndOfFrame();
    const Promise<std::shared_ptr<Bundle>> opened;
    if (auto open = FindOpenBundle(bundleId)) {
        opened.Resolve(std::move(open));
    } else {
        co_await ReadBundle(_bundleLoader->Load(bundleId, ConfiguredItem::bundle), bundleId, opened);
    }
    if (opened.IsFailed()) {
        loaded.Reject(opened.Reason());
        co_return;
    }
    HoldInSwap(bundleId, opened.Value());
    _logger->LogInfo("Bundle {0} was added to swap.", bundleId);
    loaded.Resolve(_bundleSwap.GetBundleEntry(bundleId));
}

std::shared_ptr<Bundle> AssetProvider::FindOpenBundle(const std::string& bundleId) const {
    if (_bundleCache.contains(bundleId)) {
        return _bundleCache.at(bundleId);
    }
    // An unload closes the bundle even while requests hold it.
    const auto held = _bundleSwap.Contains(bundleId) ? _bundleSwap.GetBundleEntry(bundleId)->Handle : nullptr;
    return held && held->IsAlive() ? held : nullptr;
}

void AssetProvider::HoldInSwap(const std::string& bundleId, std::shared_ptr<Bundle> bundle) {
    if (_bundleSwap.Contains(bundleId)) {
        _bundleSwap.GetBundleEntry(bundleId)->Handle = std::move(bundle);
        _bundleSwap.Retain(bundleId);
    } else {
        _bundleSwap.Add(bundleId, std::move(bundle));
    }
}

void AssetProvider::TryCleanBundleEntry(const BundleSwapEntry& entry) {
    _bundleSwap.Release(entry.Id);
    const bool isInCache = _bundleCache.contains(entry.Id);
    _logger->LogInfo("TryCleanBundleEntry for bundle: {0} - Ref count: {1} - In Cache: {2}", entry.Id, entry.RefCount,
                     isInCache);
    if (entry.RefCount <= 0 && !isInCache) {
        entry.Handle->Unload(/*destroyAssets=*/false);
    }
}

}  // namespace tarnwick
