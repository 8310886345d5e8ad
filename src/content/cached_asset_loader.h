#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/asset_provider.h"
#include "content/asset_references.h"
#include "content/load_batch.h"
#include "engine/log.h"

namespace tarnwick {

/// An asset to load, and where to put it. A reference converts to the payload that fills it.
template <class TAsset>
struct LoadCachedAssetPayload {
    using Setter = std::function<void(std::shared_ptr<TAsset>)>;

    LoadCachedAssetPayload(std::string assetName, std::string bundleName, std::function<bool()> isCached,
                           Setter setAsset)
        : AssetName(std::move(assetName)),
          BundleName(std::move(bundleName)),
          AssetCachedFunction(std::move(isCached)),
          SetAssetAction(std::move(setAsset)) {}

    LoadCachedAssetPayload(AssetDatabaseReference<TAsset> reference)
        : LoadCachedAssetPayload(
              reference.AssetName, reference.BundleName, [reference] { return reference.IsAssetCached(); },
              [reference](std::shared_ptr<TAsset> asset) mutable { reference.SetCachedAsset(std::move(asset)); }) {}

    std::string AssetName;
    std::string BundleName;
    /// For callers that want to skip what is loaded; the loader itself never asks.
    std::function<bool()> AssetCachedFunction;
    Setter SetAssetAction;
};

using SpritePayloads = std::vector<LoadCachedAssetPayload<Sprite>>;

/// Loads a batch of assets into their references. The batch goes on if the loader is dropped, and never fails: an
/// asset that cannot be loaded is left out.
template <class TAsset>
class CachedAssetLoader {
public:
    using Payload = LoadCachedAssetPayload<TAsset>;

    explicit CachedAssetLoader(IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    static Promise<> Load(const Payload& payload, IAssetProvider& assetProvider) {
        return Load(std::vector{payload}, assetProvider);
    }

    static Promise<> Load(const std::vector<Payload>& payloads, IAssetProvider& assetProvider) {
        CachedAssetLoader loader(assetProvider);
        loader.Add(payloads);
        return loader.LoadAll();
    }

    /// It joins the running batch, if there is one.
    void Add(const Payload& payload) {
        if (payload.AssetName.empty() || payload.BundleName.empty()) {
            Log::Warning("Incomplete payload. Asset Name = {0} | Bundle Name = {1} - Ignoring.", payload.AssetName,
                         payload.BundleName);
            return;
        }
        _payloads.push_back(payload);
        if (IsLoading()) {
            _batch->Join(Start(payload));
        }
    }

    void Add(const std::vector<Payload>& payloads) {
        for (const Payload& payload : payloads) {
            Add(payload);
        }
    }

    /// Loads everything added so far, unless a batch is already running.
    Promise<> LoadAll() {
        if (!IsLoading()) {
            std::vector<PromiseBase> loads;
            for (const Payload& payload : _payloads) {
                loads.push_back(Start(payload));
            }
            _batch.emplace(loads);
        }
        return _batch->Done();
    }

    float Progress() const { return _batch ? _batch->Progress() : 0; }

private:
    bool IsLoading() const { return _batch && _batch->IsRunning(); }

    PromiseBase Start(const Payload& payload) {
        const auto load = _assetProvider.LoadAsset<TAsset>(payload.AssetName, payload.BundleName);
        if (payload.SetAssetAction) {
            load.Then(payload.SetAssetAction);
        }
        return load;
    }

    IAssetProvider& _assetProvider;
    std::vector<Payload> _payloads;
    std::optional<LoadBatch> _batch;
};

}  // namespace tarnwick
