#pragma once

#include "di/command.h"
#include "frame/helpers/ranges.h"
#include "minigames/frame/game_timers.h"

namespace tarnwick {

class IGameConfigDatabase;
struct PauseGameSignal;
struct ResumeGameSignal;

/// The time that a forensic game has taken, and its reward, called energy, which falls as time passes.
class IMinigameScoreModel {
public:
    virtual ~IMinigameScoreModel() = default;

    Signal<> EnergyTimerUpdatedSignal;
    Signal<> EnergyAmountUpdatedSignal;

    virtual void StartGameplayTimer() = 0;
    virtual void StopGameplayTimer() = 0;
    virtual void StartEnergyTimer() = 0;
    virtual void StopEnergyTimer() = 0;

    virtual int GetCurrentEnergyAmount() const = 0;
    virtual GameTimer::Duration GetElapsedGameplayTime() const = 0;
    /// The time left until the reward next falls, and the whole interval.
    virtual GameTimer::Duration GetCurrentEnergyTime() const = 0;
    virtual GameTimer::Duration GetInitialEnergyTime() const = 0;
};

/// Scores by the "Minigames" configuration. A pause holds the reward, but not the time played.
class MinigameScoreModel : public Injectable, public IMinigameScoreModel {
public:
    void PostConstruct() override;
    void Deconstruct() override;

    void StartGameplayTimer() override { _gameplayTimer->StartTimer(); }
    void StopGameplayTimer() override { _gameplayTimer->StopTimer(); }
    void StartEnergyTimer() override;
    void StopEnergyTimer() override;

    int GetCurrentEnergyAmount() const override { return _energyAmount.Current; }
    GameTimer::Duration GetElapsedGameplayTime() const override { return _gameplayTimer->CurrentTimeSpan(); }
    GameTimer::Duration GetCurrentEnergyTime() const override { return _energyTimer->CurrentTimeSpan(); }
    GameTimer::Duration GetInitialEnergyTime() const override { return _energyTimer->Interval; }

private:
    bool CanFall() const { return _isScoring && _energyAmount.Current > _energyAmount.Minimum; }
    void OnEnergyTimerElapsed();
    void Pause();
    void Resume();

    Inject<PauseGameSignal> _pauseGameSignal{this};
    Inject<ResumeGameSignal> _resumeGameSignal{this};
    Inject<IGameTimerService> _gameTimerService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    RangeValue<int> _energyAmount;
    Ref<GameTimer> _gameplayTimer;
    Ref<GameTimer> _energyTimer;
    bool _isScoring = false;
};

}  // namespace tarnwick
