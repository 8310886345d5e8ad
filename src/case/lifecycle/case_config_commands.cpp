/*
 * Hands a loaded configuration text to the config database, along with the mode of the selected
 * scene or examined clue and the open case's id. The selection is read when the text arrives, so
 * it must still be set then; otherwise the command throws `std::logic_error`.
 */
#include "case/lifecycle/case_config_commands.h"

#include "case/model/case_model_interface.h"
#include "frame/logging/abstract_logger.h"

namespace tarnwick {

void LoadHiddenObjectGameConfigCommand::OnSuccess(const std::string& data) {
    const auto& crimeScene = _caseModel->CurrentlySelectedCrimeScene;
    if (!crimeScene) {
        throw std::logic_error("No crime scene is selected");
    }
    _logger->LogInfo("Game Config JSON: {0}", data);
    _gameConfigDatabase->LoadGameConfig(data, crimeScene->VO().GameplayModeType, _caseModel->VO().Id);
}

void LoadMinigamesConfigCommand::OnSuccess(const std::string& data) {
    const auto& clue = _caseModel->ForensicsClueBeingAnalyzed;
    if (!clue) {
        throw std::logic_error("No clue is being examined");
    }
    _gameConfigDatabase->LoadMinigamesConfig(data, clue->VO().MinigameMode, _caseModel->VO().Id);
}

}  // namespace tarnwick
