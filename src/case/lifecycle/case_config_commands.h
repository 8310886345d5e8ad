#pragma once

#include "config/game/load_config_commands.h"

namespace tarnwick {

class ICaseModel;

/// Loads the crime scenes' configuration for the open case and the mode of its selected scene.
class LoadHiddenObjectGameConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadHiddenObjectGameConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::HiddenObjectGame) {}

private:
    void OnSuccess(const std::string& data) override;

    Inject<ICaseModel> _caseModel{this};
};

/// Loads the minigames' configuration for the open case and the mode of the clue being examined.
class LoadMinigamesConfigCommand : public AbstractLoadGameConfigCommand {
public:
    LoadMinigamesConfigCommand() : AbstractLoadGameConfigCommand(GameConfigs::Minigames) {}

private:
    void OnSuccess(const std::string& data) override;

    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick
