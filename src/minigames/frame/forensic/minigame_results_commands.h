#pragma once

#include "config/mode_types.h"
#include "minigames/frame/game_timers.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;
class IMinigameScoreModel;
class Sprite;

/// Every context sees it while the results' scene is loaded.
struct ShowResultsSignal : Signal<> {};

/// How a forensic game went.
struct MinigameResultsModel {
    /// Paid out in coins.
    int EnergyObtained = 0;
    GameTimer::Duration ElapsedTimeSpan{};
    std::shared_ptr<Sprite> ResultSprite;
    tarnwick::MinigameModeType MinigameModeType = tarnwick::MinigameModeType::None;
    /// Where the reward's flight starts.
    Vec2 EnergyWorldPosition;
};

/// Adds the results, still hidden, to a forensic game.
class LoadMinigameResultsCommand : public LoadSceneAdditiveCommand {
    std::string SceneName() const override { return "MinigameResults"; }
};

/// Fills the results from the score and the examined clue.
class UpdateMinigameResultsModelCommand : public Command {
    void Execute() override;

    Inject<MinigameResultsModel> _results{this};
    Inject<IMinigameScoreModel> _scoreModel{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
    Inject<ICaseModel> _caseModel{this};
};

/// Shows the results.
class ShowResultsCommand : public Command {
    void Execute() override { _showResultsSignal->Dispatch(); }

    Inject<ShowResultsSignal> _showResultsSignal{this};
};

}  // namespace tarnwick
