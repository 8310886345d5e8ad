#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The context of the "SpotTheDifference" scene. Its binding texts build the split view and run the game.
class SpotTheDifferenceContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    void OnRemove() override;

private:
    void MapBindings() override;
};

/// The root of the "SpotTheDifference" scene.
class SpotTheDifferenceContextView : public ContextViewOf<SpotTheDifferenceContext> {};

}  // namespace tarnwick
