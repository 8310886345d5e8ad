/*
 * Sets the combo's countdown back to zero, and looks up in the hidden-object config what a find
 * earns at the current combo level.
 */
#include "minigames/frame/score/score_model.h"

#include "config/game_config_database_interface.h"

namespace tarnwick {

void HOGScoreModel::ResetMultiplierCountdown() {
    // Stopped before the signal, so that listeners find the countdown already off.
    StopMultiplierCountdown();
    ScoreMultiplierCountdown = {};
    ScoreMultiplierCountdownUpdatedSignal.Dispatch();
}

int HOGScoreModel::GetPointsForCurrentMultiplier() const {
    return _gameConfigDatabase->HiddenObjectGameConfig->PointsForMultiplier(ScoreMultiplier);
}

}  // namespace tarnwick
