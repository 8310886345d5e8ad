#pragma once

#include <memory>
#include <string>

#include "content/asset_provider.h"
#include "di/command.h"
#include "engine/scene/template.h"

namespace tarnwick {

class AbstractLogger;

/// Loads one asset and hands it to `OnSuccess`. It fails if the asset is missing or `OnSuccess` throws.
template <class T>
class LoadAssetCommandBase : public Command {
public:
    void Execute() override {
        Retain();
        _assetProvider->LoadAsset<T>(AssetName(), BundleName())
            .Then(this, &LoadAssetCommandBase::Deliver)
            .Fail(this, &LoadAssetCommandBase::OnFail)
            .Finally(this, &LoadAssetCommandBase::OnFinally);
    }

protected:
    virtual std::string AssetName() const = 0;
    virtual std::string BundleName() const = 0;

    virtual void OnSuccess(const std::shared_ptr<T>& /*asset*/) {}
    virtual void OnFail(const Error& error) { FailWith(error); }
    virtual void OnFinally() { Release(); }

    Inject<IAssetProvider> _assetProvider{this};

private:
    void Deliver(const std::shared_ptr<T>& asset) {
        try {
            OnSuccess(asset);
        } catch (const std::exception&) {
            OnFail(std::current_exception());
        }
    }
};

/// Makes an instance of a template from a bundle that ships with the game.
class InstantiatePrefabFromBundleCommand : public LoadAssetCommandBase<Template> {
protected:
    virtual std::string BundlePrefix() const;
    virtual std::string FullBundleName() const { return BundlePrefix() + BundleId(); }
    virtual std::string BundleId() const = 0;
    virtual std::string AssetId() const = 0;
    /// Without an active object of this name the instance stays at the scene's root.
    virtual std::string ParentName() const { return {}; }

    virtual void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab);
    virtual void OnAssetLoadFail(const Error& error);

    Inject<AbstractLogger> _logger{this};

private:
    std::string AssetName() const final { return AssetId(); }
    std::string BundleName() const final { return FullBundleName(); }
    void OnSuccess(const std::shared_ptr<Template>& prefab) final { OnAssetLoadSuccess(prefab); }
    void OnFail(const Error& error) final { OnAssetLoadFail(error); }
};

}  // namespace tarnwick
