/*
 * Closes a finished game and turns its score into a stored result. The first command blocks
 * touches, stops the clock, notes the elapsed seconds in the score model and stays retained for a
 * configured pause. The second reads those seconds for the time bonus, so it has to run
 * afterwards. It fills the results model, pays the rewards, and only then updates the crime scene
 * and the case, because earlier steps need the values held before this game.
 */
#include "minigames/frame/results/results_commands.h"

#include <algorithm>

#include "case/model/case_model_interface.h"
#include "config/game/common_configs.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/levels/leveling.h"
#include "engine/math/saturating.h"
#include "frame/services/runners.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/results/results_model.h"
#include "minigames/frame/score/score_model.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "ui_kit/input/touch_dispatcher_interface.h"

namespace tarnwick {

void CompleteCrimeSceneCommand::Execute() {
    _touchDispatcher->SetTouchesEnabled(false);
    if (const auto clock = _gameTimerService->GetTimer(GameTimerIds::Gameplay)) {
        clock->StopTimer();
        // A countdown holds the time left, so an interval of 180 seconds with 50 left gives 130
        // elapsed; other clocks already hold the elapsed time. Without a gameplay timer
        // TimeElapsed stays as it was.
        const bool countsDown = clock->Type == GameTimerType::Countdown;
        const auto elapsed = countsDown ? clock->Interval - clock->CurrentTimeSpan() : clock->CurrentTimeSpan();
        _scoreModel->TimeElapsed = IScoreModel::Seconds(elapsed).count();
    }
    _scoreModel->StopMultiplierCountdown();
    // Retained before the routine starts, so that its Release cannot come first, however short the
    // pause.
    Retain();
    _routineRunner->StartRoutine(ReleaseAfterPause());
}

Routine CompleteCrimeSceneCommand::ReleaseAfterPause() {
    co_await Seconds(static_cast<float>(_gameConfigDatabase->HiddenObjectGameConfig->WaitSecondsBeforeShowingResults));
    Release();
}

void UpdateResultsModelCommand::Execute() {
    IGameResultsModel& results = *_resultsModel;
    const ICrimeSceneModel& crimeScene = *_caseModel->CurrentlySelectedCrimeScene;
    CalculateScore();
    // Compared before UpdateProgressionModels raises HighScore to this score. Equalling the old
    // record does not count as a new one.
    results.IsHighScore = results.FinalScore > crimeScene.HighScore;

    const int divider = _gameConfigDatabase->CommonConfig->CoinRewardDivider;
    // Integer division drops the remainder: 1250 points with a divider of 100 give 12 coins. A
    // divider of 0 gives none.
    results.Coins = divider == 0 ? 0 : results.FinalScore / divider;
    // Uses the stars held before this game; those won now are added to StarsAttained at the end.
    results.Experience = LevelingVOExtension::GetXpEarnedForStarsAttained(*_gameConfigDatabase->LevelingConfig,
                                                                          crimeScene.StarsAttained);
    for (const int points : _gameConfigDatabase->HiddenObjectGameConfig->BasePointsForStar) {
        results.ResultsStars.push_back({.MaxPoints = points});
    }
    CalculateStarsProgression(results, crimeScene);

    CollectRewards();
    UpdateCharacterText();
    UpdateProgressionModels();
}

bool UpdateResultsModelCommand::IsBeatTheClock() const {
    return _caseModel->CurrentlySelectedCrimeScene->VO().GameplayModeType == GameplayModeType::HiddenObjectBeatTheClock;
}

bool UpdateResultsModelCommand::HasTimeRunOut() const {
    return _playModel->State.GetValue() == PlayState::TimerExpired;
}

void UpdateResultsModelCommand::CalculateScore() {
    IGameResultsModel& results = *_resultsModel;
    results.Score = _scoreModel->Score;
    // An undrained multiplier is not enough: a game without points does not count as perfect.
    results.IsPerfectScore = !_scoreModel->MultiplierDrained && results.Score > 0;
    results.TimeBonus = CalculateTimeBonus();
    results.HintsBonus = _gameConfigDatabase->CommonConfig->HintBonusPerHintRemaining * _hintsModel->Available;
    results.FinalScore = results.Score + results.TimeBonus + results.HintsBonus;
}

int UpdateResultsModelCommand::CalculateTimeBonus() {
    const CommonVO& config = *_gameConfigDatabase->CommonConfig;
    // Checked first, so a game that ran out of time gets no bonus in either mode and sends no
    // beat-the-clock achievement.
    if (HasTimeRunOut()) {
        return 0;
    }
    if (!IsBeatTheClock()) {
        return TimeBonusAfter(_scoreModel->TimeElapsed, config);
    }
    if (_playModel->AllCluesDiscovered()) {
        _achievementBeatTheClockSignal->Dispatch();
    }
    // With an interval of 120 seconds, 95 used and 10 points per second, the bonus is 250. Running
    // past the interval would make the product negative, which becomes 0 instead of lowering the
    // final score.
    const int secondsLeft = static_cast<int>(_scoreModel->InitialInterval.count() - _scoreModel->TimeElapsed);
    return std::max(secondsLeft * config.TimeBonusPerSecondLeft, 0);
}

void UpdateResultsModelCommand::CollectRewards() {
    using enum CurrencyType;
    const IGameResultsModel& results = *_resultsModel;
    _currencyService->Collect(
        RewardData({{Soft, results.Coins}, {Xp, results.Experience}, {Stars, results.StarsObtained}}), true);
    _analyticsKVXInAppCurrencySignal->Dispatch({Soft, results.Coins, CurrencyAcquisitionType::Earn, "coins_bonus"});
    // Coins are reported even when there are none, stars only when some were won.
    if (results.StarsObtained > 0) {
        _analyticsKVXInAppCurrencySignal->Dispatch(
            {Stars, results.StarsObtained, CurrencyAcquisitionType::Earn, "stars_inventory"});
    }
}

void UpdateResultsModelCommand::UpdateCharacterText() {
    _resultsModel->CharacterText = _localizationManager->GetString(
        IsBeatTheClock() && HasTimeRunOut() ? "ID_GAME_RESULTS_CHARACTER_TEXT_TIME_UP"
                                            : "ID_GAME_RESULTS_CHARACTER_TEXT_SCENE_CLEARED");
}

void UpdateResultsModelCommand::UpdateProgressionModels() {
    const IGameResultsModel& results = *_resultsModel;
    ICrimeSceneModel& crimeScene = *_caseModel->CurrentlySelectedCrimeScene;
    // Counts the game under the star level it was played at, so this has to stay ahead of the line
    // that raises StarsAttained.
    crimeScene.SetPlayCount(crimeScene.StarsAttained,
                            SaturatingAdd(crimeScene.GetPlayCount(crimeScene.StarsAttained), 1));
    crimeScene.Score = SaturatingAdd(crimeScene.Score, results.FinalScore);
    crimeScene.HighScore = std::max(crimeScene.HighScore, results.FinalScore);
    crimeScene.StarsAttained += results.StarsObtained;
    crimeScene.PointsToNextStar = results.PointsToNextStar;
    crimeScene.PartialStarFill = results.PartialStarFill;
    _caseModel->StarsAttained.SetValue(_caseModel->StarsAttained.GetValue() + results.StarsObtained);
    _analyticsTargetStarsReachedSignal->Dispatch();
}

}  // namespace tarnwick
