#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;

// The scenes that lie over every crime-scene game. Each has its context, wired by the binding texts of its name.

/// Adds the clock, the score and the hints.
class LoadGameHudCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override { return "GameHud"; }
};

/// Adds the tray, with the binding texts of the selected crime scene's mode.
class LoadGameTrayCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override { return "GameTray"; }
    Promise<> LoadGameBindings() override;

    Inject<ICaseModel> _caseModel{this};
};

/// Adds the penalty for tapping at random.
class LoadGamePenaltyCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override { return "GamePenalty"; }
};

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
