#pragma once

#include "di/inject.h"
#include "di/signal.h"

namespace tarnwick {

class GameTimer;
class IGameConfigDatabase;
class IGameTimerService;

/// Counts misses. The first opens a short window, and too many within it start a penalty.
class IGamePenaltyModel {
public:
    virtual ~IGamePenaltyModel() = default;

    Ref<GameTimer> PenaltyTimer;
    Ref<GameTimer> FailedTouchesRegistrationTimer;
    Signal<> PenaltyTriggered;
    Signal<> PenaltyUpdated;
    Signal<> PenaltyCompleted;

    virtual void HandleTouchFailed() = 0;
    virtual void HandleTouchSucceeded() = 0;
    /// Destroys the timers.
    virtual void Clean() = 0;
};

/// The penalty model of one game.
class GamePenaltyModel : public IGamePenaltyModel, public Injectable {
public:
    void PostConstruct() override;
    void HandleTouchFailed() override;
    void HandleTouchSucceeded() override;
    void Clean() override;

private:
    void CloseWindow();

    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IGameTimerService> _gameTimerService{this};
    /// The window is open while this is above 0.
    int _failedTouches = 0;
};

}  // namespace tarnwick
