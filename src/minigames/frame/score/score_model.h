#pragma once

#include <chrono>

#include "di/inject.h"
#include "di/signal.h"

namespace tarnwick {

class IGameConfigDatabase;

/// The points and the combo multiplier of one crime-scene game.
class IScoreModel : public Injectable {
public:
    using Seconds = std::chrono::duration<float>;

    Signal<> ScoreUpdatedSignal;
    Signal<> ScoreMultiplierUpdatedSignal;
    Signal<> ScoreMultiplierCountdownUpdatedSignal;

    int Score = 0;
    /// The combo's level.
    int ScoreMultiplier = 1;
    /// How long the combo has been at its level.
    Seconds ScoreMultiplierCountdown{};
    /// The level has dropped at least once.
    bool MultiplierDrained = false;
    /// Seconds of play, set when the game ends.
    float TimeElapsed = 0;
    /// The time limit of beat the clock; zero in the other modes.
    Seconds InitialInterval{};

    virtual bool HasMultiplierCountdown() const = 0;
    virtual void StartMultiplierCountdown() = 0;
    virtual void StopMultiplierCountdown() = 0;
    /// Also stops it.
    virtual void ResetMultiplierCountdown() = 0;
    virtual int GetPointsForCurrentMultiplier() const = 0;
};

/// The score model of every crime-scene mode.
class HOGScoreModel : public IScoreModel {
public:
    bool HasMultiplierCountdown() const override { return _hasMultiplierCountdown; }
    void StartMultiplierCountdown() override { _hasMultiplierCountdown = true; }
    void StopMultiplierCountdown() override { _hasMultiplierCountdown = false; }
    void ResetMultiplierCountdown() override;
    int GetPointsForCurrentMultiplier() const override;

private:
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    bool _hasMultiplierCountdown = false;
};

}  // namespace tarnwick
