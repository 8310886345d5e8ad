/*
 * Changes the score and the combo level in the shared score model and tells listeners through its
 * signals. Combo changes end or begin with ResetMultiplierCountdown, which leaves the countdown
 * stopped at zero, so a command that wants it to run must start it afterwards. The new level is
 * stored before that reset, because HOGScoreMediator redraws its meter from the level when the
 * countdown signal fires.
 */
#include "minigames/frame/score/score_commands.h"

#include "config/game_config_database_interface.h"
#include "minigames/frame/score/score_model.h"

namespace tarnwick {

void ScoreCommand::StepMultiplier(int step) {
    const int level = std::max(
        1, std::min(_scoreModel->ScoreMultiplier + step, _gameConfigDatabase->CommonConfig->MaxComboMultiplier));
    // A find at the top level sends no signal here, as the clamped level equals the old one.
    if (std::exchange(_scoreModel->ScoreMultiplier, level) != level) {
        _scoreModel->ScoreMultiplierUpdatedSignal.Dispatch();
    }
    _scoreModel->ResetMultiplierCountdown();
}

void IncreaseScoreCommand::Execute() {
    _scoreModel->Score += _scoreModel->GetPointsForCurrentMultiplier();
    _scoreModel->ScoreUpdatedSignal.Dispatch();
}

void StartScoreMultiplierCommand::Execute() {
    _scoreModel->ResetMultiplierCountdown();
    _scoreModel->StartMultiplierCountdown();
}

void IncreaseScoreMultiplierCommand::Execute() {
    StepMultiplier(1);
    _scoreModel->StartMultiplierCountdown();
}

void DecreaseScoreMultiplierCommand::Execute() {
    StepMultiplier(-1);
    _scoreModel->MultiplierDrained = true;
    // At level 1 the countdown stays off until something starts it, as the next find does.
    if (_scoreModel->ScoreMultiplier > 1) {
        _scoreModel->StartMultiplierCountdown();
    }
}

void ResetScoreMultiplierCommand::Execute() {
    // A reset at level 1 is no drop, and an earlier drop stays recorded.
    _scoreModel->MultiplierDrained |= std::exchange(_scoreModel->ScoreMultiplier, 1) > 1;
    _scoreModel->ScoreMultiplierUpdatedSignal.Dispatch();
    _scoreModel->ResetMultiplierCountdown();
}

}  // namespace tarnwick
