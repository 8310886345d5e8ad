/*
 * Declares the timer service, whose state lives in the player's profile and not in the service
 * itself, so every call works on the profile that is current at that moment.
 */
#pragma once

#include "frame/services/base_service.h"
#include "profile/time_service_interface.h"

namespace tarnwick {

class ITimeDispatcher;
class PlayerModel;
struct TimerCompletedSignal;

/// Ticks the timers that the profile holds, so one that has left the profile is never ticked again.
class TimeService : public BaseService, public ITimeService {
public:
    void PostConstruct() override;

    std::shared_ptr<TimerModel> GetTimer(const std::string& timerId) const override;
    bool SetDeltaTimer(const std::string& timerId, int secondsFromNow) override;
    bool SetAbsoluteTimer(const std::string& timerId, int epochTime) override;
    bool SetChronometerTimer(const std::string& timerId) override { return SetAbsoluteTimer(timerId, -1); }
    // False when the timer is missing or already complete. It does not remove the timer.
    bool ForceTimerCompletion(const std::string& timerId) override;
    // False when the timer is missing, or still running without `forceCollect`.
    bool CollectTimer(const std::string& timerId, bool forceCollect) override;
    bool RemoveTimer(const std::string& timerId) override;

private:
    // A copy of the ids, so the timers may change during a loop over it.
    std::vector<std::string> TimerIds() const;
    void InitTimers();
    void InitTimer(TimerModel& timer);
    void OnSecondsPulse(int epochTime);

    Inject<PlayerModel> _playerModel{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};
    Inject<TimerCompletedSignal> _timerCompletedSignal{this};
};

}  // namespace tarnwick
