/*
 * Decides when the daily concert can be visited and keeps its timer. Availability combines the
 * configuration, the player's access and age gate, the weekday and the date of the last reward.
 * StartEvent creates a timer under a fixed id; it ends through CompleteEvent, either by running
 * out or by a collected reward, and only the latter writes the found date. Creating and clearing
 * the timer both announce an update of the event.
 */
#include "economy/events/lumira_concert_model.h"

#include <chrono>

#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "frame/time/time_utils.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"

namespace tarnwick {
namespace {

std::chrono::weekday WeekdayOf(int epochTime) {
    // The epoch time already counts local seconds, so its whole days are days of the local calendar.
    return std::chrono::weekday(
        std::chrono::floor<std::chrono::days>(TimeUtils::kLocalEpochStart + std::chrono::seconds(epochTime)));
}

}  // namespace

// The weekday alone would also match last week, and the age alone would also match yesterday
// evening. Found at 3600, a Thursday, and asked at 82800, it is the same day. Asked at 90000, the
// age of 86400 still passes, but it is Friday, so the answer is false.
bool LumiraConcertModel::WasFoundOnDayOf(int foundEpochTime, int nowEpochTime) {
    return nowEpochTime - foundEpochTime <= TimeUtils::kSecondsInADay &&
           WeekdayOf(foundEpochTime) == WeekdayOf(nowEpochTime);
}

bool LumiraConcertModel::IsCurrentDateValidDay(const LumiraConcertVO& config, int epochTime) {
    // Sunday comes first because c_encoding counts from 0 for Sunday to 6 for Saturday. Time 0 is
    // a Thursday, so it reads index 4.
    const bool byWeekday[] = {config.IsActiveSunday,    config.IsActiveMonday,   config.IsActiveTuesday,
                              config.IsActiveWednesday, config.IsActiveThursday, config.IsActiveFriday,
                              config.IsActiveSaturday};
    return byWeekday[WeekdayOf(epochTime).c_encoding()];
}

std::shared_ptr<LumiraConcertVO> LumiraConcertModel::Config() const {
    return _gameConfigDatabase->LumiraConcertConfig;
}

bool LumiraConcertModel::IsCompleted() {
    const auto config = Config();
    return config && config->IsEventActive && HasAlreadyFoundEventToday();
}

bool LumiraConcertModel::IsAvailable(SpecialEventLocation location) {
    return location == SpecialEventLocation::SagaMap && HasActiveEvent();
}

bool LumiraConcertModel::IsStarted() {
    // Fetched anew on each call, which also picks up a timer that this object did not create, such
    // as one kept from an earlier session.
    _timer = _timeService->GetTimer(kTimerId);
    return _timer && !_timer->IsComplete();
}

int LumiraConcertModel::GetRemainingTime() {
    // Reads the timer last cached by IsStarted or CreateTimer and does not look it up itself. The
    // result is -1 when none is cached or it has run out.
    return !_timer || _timer->IsComplete() ? -1 : _timer->TimeRemaining();
}

std::string LumiraConcertModel::GetTitle() {
    // These are localization ids, to be translated by the caller.
    return IsCompleted() ? "ID_LUMIRAFEATURE_COMEBACK_TITLE" : "ID_LUMIRAFEATURE_CONCERTACTIVE_TITLE";
}

std::string LumiraConcertModel::GetDescription() {
    return !IsCompleted() && IsStarted() ? "ID_LUMIRAFEATURE_CONCERTACTIVE_BODY"
                                         : "ID_LUMIRAFEATURE_MORECONCERTSCOMINGSOON";
}

void LumiraConcertModel::CompleteEvent(bool rewardCollected) {
    // ClearTimer needs a cached timer, so the call is skipped without one.
    if (_timer) {
        ClearTimer();
    }
    // A timer that merely runs out leaves the found date alone, so the concert can be offered
    // again on the same day.
    if (rewardCollected) {
        _playerModel->Properties().SpecialEventFoundDate = TimeUtils::GetCurrentEpochTime();
    }
}

bool LumiraConcertModel::HasActiveEvent() {
    const auto config = Config();
    return config && IsPlayerReadyForEvent() && config->IsEventActive &&
           IsCurrentDateValidDay(*config, TimeUtils::GetCurrentEpochTime()) && !HasAlreadyFoundEventToday();
}

bool LumiraConcertModel::IsPlayerReadyForEvent() {
    return _playerModel->Properties().CanAccessSpecialEvent && _ageGateModel->IsAboveAgeGate();
}

bool LumiraConcertModel::HasAlreadyFoundEventToday() {
    return WasFoundOnDayOf(_playerModel->Properties().SpecialEventFoundDate, TimeUtils::GetCurrentEpochTime());
}

void LumiraConcertModel::CreateTimer() {
    const auto config = Config();
    if (!config) {
        return;
    }
    // A timer that ran out while the game was closed has no listener to clear it, and would hold the id for good.
    if (const auto stale = _timeService->GetTimer(kTimerId); stale && stale->IsComplete()) {
        _timeService->RemoveTimer(kTimerId);
    }
    _timeService->SetDeltaTimer(kTimerId, config->DailyDuration);
    _timer = _timeService->GetTimer(kTimerId);
    if (_timer) {
        _timer->OnCompleted.Add(this, &LumiraConcertModel::OnEventComplete);
    }
    _specialEventUpdateSignal->Dispatch(SpecialEventType::LumiraConcert);
}

void LumiraConcertModel::ClearTimer() {
    // The listener goes first, so that removing the timer cannot lead back into CompleteEvent.
    _timer->OnCompleted.RemoveAll(this);
    _timeService->RemoveTimer(kTimerId);
    // Dropped before the signal, so listeners that ask for the remaining time get -1.
    _timer.reset();
    _specialEventUpdateSignal->Dispatch(SpecialEventType::LumiraConcert);
}

}  // namespace tarnwick
