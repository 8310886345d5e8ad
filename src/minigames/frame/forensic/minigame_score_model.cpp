/*
 * Keeps a forensic game's score with two timers: one counts the time played, the other lowers the
 * reward by one each time its interval runs out. Pause and resume signals act on the second timer
 * only.
 */
#include "minigames/frame/forensic/minigame_score_model.h"

#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {
namespace {

constexpr const char* kEnergyTimerId = "MinigameEnergyTimer";

}  // namespace

void MinigameScoreModel::PostConstruct() {
    const MinigamesVO& config = *_gameConfigDatabase->MinigamesConfig;
    // The reward starts at its maximum.
    _energyAmount = {config.MinEnergyAmount, config.MaxEnergyAmount, config.MaxEnergyAmount};
    _gameplayTimer = _gameTimerService->CreateTimer(GameTimerIds::Gameplay, {}, GameTimerType::Normal);
    _energyTimer = _gameTimerService->CreateTimer(kEnergyTimerId, std::chrono::seconds(config.EnergyTimerSeconds),
                                                  GameTimerType::Countdown);

    _energyTimer->ElapsedSignal.Add(this, &MinigameScoreModel::OnEnergyTimerElapsed);
    _energyTimer->UpdatedSignal.Add(this, [this] { EnergyTimerUpdatedSignal.Dispatch(); });
    _pauseGameSignal->Add(this, &MinigameScoreModel::Pause);
    _resumeGameSignal->Add(this, &MinigameScoreModel::Resume);
}

void MinigameScoreModel::Deconstruct() {
    for (const Ref<GameTimer>& timer : {_gameplayTimer, _energyTimer}) {
        // Empty when the results have already destroyed the timers.
        if (timer) {
            _gameTimerService->DestroyTimer(timer->Id);
        }
    }
}

void MinigameScoreModel::StartEnergyTimer() {
    // Set before Resume, which starts nothing while CanFall is false.
    _isScoring = true;
    Resume();
}

void MinigameScoreModel::StopEnergyTimer() {
    // Cleared so that a later resume signal cannot restart the countdown.
    _isScoring = false;
    Pause();
}

void MinigameScoreModel::OnEnergyTimerElapsed() {
    --_energyAmount.Current;
    EnergyAmountUpdatedSignal.Dispatch();
    // With a range of 2 to 5, the reward falls three times; at 2 the timer is not started again.
    if (CanFall()) {
        _energyTimer->ResetTimer();
        _energyTimer->StartTimer();
    }
}

void MinigameScoreModel::Pause() {
    // The results destroy the timers a little before the model goes.
    if (_energyTimer) {
        _energyTimer->StopTimer();
    }
}

void MinigameScoreModel::Resume() {
    if (_energyTimer && CanFall()) {
        _energyTimer->StartTimer();
    }
}

}  // namespace tarnwick
