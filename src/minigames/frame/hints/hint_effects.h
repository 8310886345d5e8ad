#pragma once

#include "engine/scene/component.h"

#include "ui_kit/pools/pool_commands.h"

namespace tarnwick {

/// The sparkle that flies from the hints panel to a hint's target. Its particles run while it is shown.
class PoolableHintsParticleAnimation : public Component, public IPoolable {
public:
    void Reset() override { SetActive(false); }
};

/// Makes the pool of one of a hint's effects.
template <PoolType kType>
class CreateHintsPoolCommand : public CreateObjectPoolsCommandBase {
    PoolType Type() const override { return kType; }
    std::string BundleId() const override { return "included/hog_ui_assets"; }
    int BufferCount() const override { return 1; }
};

class CreateHintsArrowPoolCommand : public CreateHintsPoolCommand<PoolType::HintsArrow> {};
class CreateHintsParticleAnimationPoolCommand : public CreateHintsPoolCommand<PoolType::HintsParticleAnimation> {};

/// Destroys both pools.
class ReleaseHintsPoolCommand : public Command {
    void Execute() override;

    Inject<IObjectPool> _objectPool{this};
};

}  // namespace tarnwick
