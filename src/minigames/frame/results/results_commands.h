#pragma once

#include "minigames/frame/play_signals.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ICaseModel;
class ICurrencyService;
class IExtendedLocalizationManager;
class IGameConfigDatabase;
class IGameResultsModel;
class IGameTimerService;
class IHintsModel;
class IPickupTouchDispatcher;
class IPlayModel;
class IScoreModel;
struct AchievementBeatTheClockSignal;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsTargetStarsReachedSignal;

/// Adds the results screen, which stays hidden until the game is over.
class LoadGameResultsCommand : public LoadSceneAdditiveWithJSONBindingsCommand {
    std::string SceneName() const override { return "GameResults"; }
};

/// Freezes play, notes the time that it took, and leaves the player a moment before the results.
class CompleteCrimeSceneCommand : public Command {
    void Execute() override;
    Routine ReleaseAfterPause();

    Inject<IScoreModel> _scoreModel{this};
    Inject<IPickupTouchDispatcher> _touchDispatcher{this};
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<IRoutineRunner> _routineRunner{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Works out the game's result, grants its rewards, and writes it into the crime scene and the case.
class UpdateResultsModelCommand : public Command {
    void Execute() override;
    bool IsBeatTheClock() const;
    bool HasTimeRunOut() const;
    void CalculateScore();
    int CalculateTimeBonus();
    void CollectRewards();
    void UpdateCharacterText();
    void UpdateProgressionModels();

    Inject<ICaseModel> _caseModel{this};
    Inject<IScoreModel> _scoreModel{this};
    Inject<IHintsModel> _hintsModel{this};
    Inject<IPlayModel> _playModel{this};
    Inject<IGameResultsModel> _resultsModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<AnalyticsTargetStarsReachedSignal> _analyticsTargetStarsReachedSignal{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AchievementBeatTheClockSignal> _achievementBeatTheClockSignal{this};
};

/// Brings the results screen up.
class ShowGameResultsCommand : public Command {
    void Execute() override { _showGameResultsSignal->Dispatch(); }

    Inject<ShowGameResultsSignal> _showGameResultsSignal{this};
};

}  // namespace tarnwick
