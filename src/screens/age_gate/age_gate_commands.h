#pragma once

#include "ui_kit/flow/common_scene_commands.h"

namespace tarnwick {

class AgeGateModel;
struct LoadAgeGateSceneSignal;
struct LoadLandingMenuSceneSignal;

/// Ends start-up at the landing menu, or at the age gate if the age must be asked first.
class InitAgeGateCommand : public Command {
    void Execute() override;

    Inject<AgeGateModel> _ageGateModel{this};
    Inject<LoadLandingMenuSceneSignal> _loadLandingMenuSceneSignal{this};
    Inject<LoadAgeGateSceneSignal> _loadAgeGateSceneSignal{this};
};

/// Stores the age and opens the landing menu.
class ExitAgeGateCommand : public LoadLandingMenuSceneCommand {
    void Execute() override;

    Inject<AgeGateModel> _ageGateModel{this};
    Inject<int> _age{this};
};

}  // namespace tarnwick
