#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

// The scenes that lie over every crime-scene game. Each has its context, wired by the binding texts of its name.

/// The context of the "GameHud" scene.
class GameHudContext : public BaseContext {
    using BaseContext::BaseContext;
    void MapBindings() override;
};

/// The context of the "GameTray" scene, which also mediates the feedback drawn on it.
class GameTrayContext : public BaseContext {
    using BaseContext::BaseContext;
    void MapBindings() override;
};

/// The context of the "GamePenalty" scene.
class GamePenaltyContext : public BaseContext {
    using BaseContext::BaseContext;
    void MapBindings() override;
};

class GameHudContextView : public ContextViewOf<GameHudContext> {};
class GameTrayContextView : public ContextViewOf<GameTrayContext> {};
class GamePenaltyContextView : public ContextViewOf<GamePenaltyContext> {};

}  // namespace tarnwick
