#pragma once

#include <memory>
#include <string>

#include "di/signal.h"

namespace tarnwick {

class TimerModel;

/// Named countdowns that live in the player's profile, and so go on while the game is closed.
/// An operation answers false if the timer is absent or in the wrong state, or a new one's id is empty or taken.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    /// Null when absent.
    virtual std::shared_ptr<TimerModel> GetTimer(const std::string& timerId) const = 0;

    virtual bool SetDeltaTimer(const std::string& timerId, int secondsFromNow) = 0;
    virtual bool SetAbsoluteTimer(const std::string& timerId, int epochTime) = 0;
    virtual bool SetChronometerTimer(const std::string& timerId) = 0;

    virtual bool ForceTimerCompletion(const std::string& timerId) = 0;
    /// Removes a completed timer, or with `forceCollect` any, and raises its `OnCollected`.
    virtual bool CollectTimer(const std::string& timerId, bool forceCollect) = 0;
    /// The timer never reports again.
    virtual bool RemoveTimer(const std::string& timerId) = 0;

    Signal<std::shared_ptr<TimerModel>> TimerSet;
};

}  // namespace tarnwick
