#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The context of the "TilesSwap" scene. Its binding texts build the board and run the game.
class TilesSwapContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    void OnRemove() override;

private:
    void MapBindings() override;
};

/// The root of the "TilesSwap" scene.
class TilesSwapContextView : public ContextViewOf<TilesSwapContext> {};

/// The context of the sweep that an idle player sees over a tile.
class TilesSwapInactivityContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override;
};

/// The root of the sweep's template.
class TilesSwapInactivityContextView : public ContextViewOf<TilesSwapInactivityContext> {};

}  // namespace tarnwick
