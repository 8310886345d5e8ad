/*
 * Lets signals set and collect timers, and uses a timer of its own to notice a long pause: pausing
 * starts it, and resuming checks whether it has run out.
 */
#include "economy/timers/timer_commands.h"

#include "config/build_info.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/player_profile.h"
#include "profile/time_service_interface.h"

namespace tarnwick {
namespace {

constexpr const char* kPauseTimerId = "Pause";

}  // namespace

void SetTimerCommand::Execute() {
    _timeService->SetDeltaTimer(*_timerId, *_timeToComplete);
}

void CollectTimerCommand::Execute() {
    // Not forced, so a timer that is still running stays.
    _timeService->CollectTimer(*_timerId, false);
}

void CheckIfMustReloadLandingMenuAfterIdlingCommand::Execute() {
    // The game may be put away during start-up, before its configuration is there.
    if (!BuildInfo::BackendCommunicationEnabled() || !_gameConfigDatabase->CommonConfig) {
        return;
    }
    const auto timer = _timeService->GetTimer(kPauseTimerId);
    // Must be read before the removal below. With a timeout of 300, the timer ends 300 seconds
    // after the pause, and only a resume that finds it complete reloads the menu.
    const bool hasIdledTooLong = timer && timer->IsComplete();
    _timeService->RemoveTimer(kPauseTimerId);
    if (*_pauseStatus) {
        _timeService->SetDeltaTimer(kPauseTimerId, _gameConfigDatabase->CommonConfig->ApplicationPauseTimeout);
    } else if (hasIdledTooLong) {
        _reloadLandingMenuSignal->Dispatch();
    }
}

}  // namespace tarnwick
