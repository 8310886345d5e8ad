/*
 * Gathers the outcome of a forensic game into the shared results model, while the HUD's anchor and
 * the examined clue can still be reached.
 */
#include "minigames/frame/forensic/minigame_results_commands.h"

#include "case/model/case_model_interface.h"
#include "minigames/frame/forensic/minigame_score_model.h"
#include "minigames/frame/game_object_database.h"

namespace tarnwick {

void UpdateMinigameResultsModelCommand::Execute() {
    const ForensicsClueVO& clue = _caseModel->ForensicsClueBeingAnalyzed->VO();
    *_results = {
        .EnergyObtained = _scoreModel->GetCurrentEnergyAmount(),
        .ElapsedTimeSpan = _scoreModel->GetElapsedGameplayTime(),
        .ResultSprite = clue.CompletedSprite.CachedAsset(),
        .MinigameModeType = clue.MinigameMode,
        .EnergyWorldPosition = _gameObjectDatabase->GetObject(GameObjectKeys::MinigameHUDEnergy)->transform.Position(),
    };
    // Frees the key once the position is copied, since registering it again would throw while the
    // old anchor lives.
    _gameObjectDatabase->Unregister(GameObjectKeys::MinigameHUDEnergy);
}

}  // namespace tarnwick
