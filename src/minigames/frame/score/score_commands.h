#pragma once

#include "di/command.h"

namespace tarnwick {

class IGameConfigDatabase;
class IScoreModel;

/// The base of the commands that change the score or the combo.
class ScoreCommand : public Command {
protected:
    /// Moves the combo's level within its limits, and leaves its countdown stopped at zero.
    void StepMultiplier(int step);

    Inject<IScoreModel> _scoreModel{this};

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Adds the points of one find.
class IncreaseScoreCommand : public ScoreCommand {
    void Execute() override;
};

/// Starts the combo's countdown with the game.
class StartScoreMultiplierCommand : public ScoreCommand {
    void Execute() override;
};

/// Raises the combo after a find. Its countdown starts again even at the top level.
class IncreaseScoreMultiplierCommand : public ScoreCommand {
    void Execute() override;
};

/// Drops the combo one level when its countdown has run out.
class DecreaseScoreMultiplierCommand : public ScoreCommand {
    void Execute() override;
};

/// Drops the combo altogether.
class ResetScoreMultiplierCommand : public ScoreCommand {
    void Execute() override;
};

}  // namespace tarnwick
