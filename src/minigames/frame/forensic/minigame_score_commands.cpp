/*
 * Starts and stops the score model's two timers together, and announces a finished game by sending
 * out the score model itself, not a copy.
 */
#include "minigames/frame/forensic/minigame_score_commands.h"

#include "minigames/frame/forensic/forensic_signals.h"

namespace tarnwick {

void StartMinigameHUDCommand::Execute() {
    _scoreModel->StartEnergyTimer();
    _scoreModel->StartGameplayTimer();
}

void StopMinigameScoringCommand::Execute() {
    _scoreModel->StopEnergyTimer();
    _scoreModel->StopGameplayTimer();
}

void NotifyMinigameCompletedCommand::Execute() {
    _minigameCompletedSignal->Dispatch(_scoreModel.Shared());
}

}  // namespace tarnwick
