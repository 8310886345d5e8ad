#pragma once

#include "cheats/context_debugger_module.h"
#include "di/command.h"

namespace tarnwick {

class ApplicationModel;
class GameModel;
class PlayerModel;
class PlayerProgressionService;

/// The debugger module "onboarding": switches the tutorial off.
class OnboardingDebuggerModule : public ContextDebuggerModule {
public:
    void OnLoad() override;
    void OnUnload() override;
};

/// Switches the tutorial off for the run and opens every case at the next Play.
class DeactivateOnboardingCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ApplicationModel> _applicationModel{this};
};

/// Once the tutorial is switched off, opens every locked case, stores each case's progress and marks the tutorial
/// done. It asks for no save: the next save of the profile writes it.
class ProcessOnboardingCheatsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

}  // namespace tarnwick
