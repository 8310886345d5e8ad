#pragma once

#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;

// The scenes that lie over every crime-scene game. Each is wired by the binding texts of its name.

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

}  // namespace tarnwick
