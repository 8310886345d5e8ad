/*
 * Keeps timers in the player's profile and moves them on with a pulse each second. Setting a timer
 * stores it, hooks up its completion and announces it; the pulse then updates it, and its
 * completion is passed on as a signal that carries the id. A completed timer stays in the profile
 * until it is collected or removed. Without a profile, lookups find nothing and changes return
 * false.
 */
#include "economy/timers/time_service.h"

#include "frame/services/runners.h"
#include "frame/time/time_utils.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "signals/economy_signals.h"

namespace tarnwick {

void TimeService::PostConstruct() {
    _playerModel->PlayerProfileUpdatedSignal.Add(this, &TimeService::InitTimers);
    _timeDispatcher->SecondsPulse().Add(this, &TimeService::OnSecondsPulse);
    // Covers a profile that is already there; the signal above covers later updates.
    InitTimers();
}

std::shared_ptr<TimerModel> TimeService::GetTimer(const std::string& timerId) const {
    return _playerModel->GetPlayerProfile() ? _playerModel->Properties().GetTimer(timerId) : nullptr;
}

bool TimeService::SetDeltaTimer(const std::string& timerId, int secondsFromNow) {
    return SetAbsoluteTimer(timerId, TimeUtils::GetEpochTimeWithDelta(secondsFromNow));
}

bool TimeService::SetAbsoluteTimer(const std::string& timerId, int epochTime) {
    const auto timer = std::make_shared<TimerModel>(timerId, epochTime, false);
    if (!_playerModel->GetPlayerProfile() || !_playerModel->Properties().SetTimer(timerId, timer)) {
        return false;
    }
    // The completion listener is in place before anyone hears of the timer, so a listener that
    // completes it at once is still reported.
    InitTimer(*timer);
    TimerSet.Dispatch(timer);
    timer->OnStarted.Dispatch();
    return true;
}

bool TimeService::ForceTimerCompletion(const std::string& timerId) {
    const auto timer = GetTimer(timerId);
    if (!timer || timer->Completed) {
        return false;
    }
    timer->SetComplete();
    return true;
}

bool TimeService::CollectTimer(const std::string& timerId, bool forceCollect) {
    const auto timer = GetTimer(timerId);
    if (!timer || !(timer->Completed || forceCollect)) {
        return false;
    }
    // A timer collected by force has not completed yet. Without this, a later completion of the
    // same object would still be signalled.
    timer->OnCompleted.RemoveAll(this);
    _playerModel->Properties().RemoveTimer(timerId);
    // The local pointer keeps the timer alive after the profile has let it go, so its listeners
    // can still be told.
    timer->OnCollected.Dispatch();
    return true;
}

bool TimeService::RemoveTimer(const std::string& timerId) {
    const auto timer = GetTimer(timerId);
    if (!timer) {
        return false;
    }
    timer->Dispose();
    return _playerModel->Properties().RemoveTimer(timerId);
}

std::vector<std::string> TimeService::TimerIds() const {
    return _playerModel->GetPlayerProfile() ? _playerModel->Properties().Timers.Keys() : std::vector<std::string>();
}

void TimeService::InitTimers() {
    for (const std::string& id : TimerIds()) {
        if (const auto timer = GetTimer(id)) {
            InitTimer(*timer);
        }
    }
}

void TimeService::InitTimer(TimerModel& timer) {
    // The id is copied, so the listener does not rely on the reference after this call.
    timer.OnCompleted.AddOnce(this, [this, id = timer.Id] { _timerCompletedSignal->Dispatch(id); });
}

void TimeService::OnSecondsPulse(int epochTime) {
    // By id, because a completion may remove timers and set new ones.
    for (const std::string& id : TimerIds()) {
        // A timer removed by an earlier completion in this pass is no longer found and is skipped.
        // One set under a new id waits for the next pulse.
        if (const auto timer = GetTimer(id)) {
            timer->Update(epochTime);
        }
    }
}

}  // namespace tarnwick
