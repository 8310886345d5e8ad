#pragma once

#include "content/commands/load_asset_commands.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

/// Creates a pool from the template that is named after its type.
class CreateObjectPoolsCommandBase : public LoadAssetCommandBase<Template> {
protected:
    virtual PoolType Type() const = 0;
    virtual std::string BundleId() const = 0;
    /// How many instances the pool starts with.
    virtual int BufferCount() const = 0;

    Inject<IObjectPool> _objectPool{this};

private:
    std::string AssetName() const final { return std::string(EnumName(Type())); }
    std::string BundleName() const final { return BundleId(); }
    void OnSuccess(const std::shared_ptr<Template>& prefab) final;
};

/// Destroys every pool when the game resets.
class ReleaseAllPoolsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IObjectPool> _objectPool{this};
};

}  // namespace tarnwick
