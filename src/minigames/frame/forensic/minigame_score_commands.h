#pragma once

#include "di/command.h"
#include "minigames/frame/forensic/minigame_score_model.h"

namespace tarnwick {

struct MinigameCompletedSignal;

/// Starts the clocks when play starts.
class StartMinigameHUDCommand : public Command {
    void Execute() override;

    Inject<IMinigameScoreModel> _scoreModel{this};
};

/// Stops the clocks when the game is won.
class StopMinigameScoringCommand : public Command {
    void Execute() override;

    Inject<IMinigameScoreModel> _scoreModel{this};
};

/// Hands the score to the results.
class NotifyMinigameCompletedCommand : public Command {
    void Execute() override;

    Inject<IMinigameScoreModel> _scoreModel{this};
    Inject<MinigameCompletedSignal> _minigameCompletedSignal{this};
};

}  // namespace tarnwick
