/*
 * Turns quick misses into a timed penalty, using one countdown for the counting window and another
 * for the penalty. Touches drive the state, and signals tell listeners when a penalty starts,
 * ticks and ends. PostConstruct must create both timers before any touch is handled.
 */
#include "minigames/frame/penalty/penalty_model.h"

#include "config/game_config_database_interface.h"
#include "minigames/frame/game_timers.h"

namespace tarnwick {

namespace {

// Each id is used both to create and to destroy its timer, so the two uses must match.
constexpr const char* kWindowTimerId = "GameplayFailedTouchesRegistrationTimer";
constexpr const char* kPenaltyTimerId = "GameplayPenalty";

}  // namespace

void GamePenaltyModel::PostConstruct() {
    const CommonVO& config = *_gameConfigDatabase->CommonConfig;
    FailedTouchesRegistrationTimer = _gameTimerService->CreateTimer(
        kWindowTimerId, std::chrono::seconds(config.SecondsToRegisterPenaltyFailTouches), GameTimerType::Countdown);
    FailedTouchesRegistrationTimer->ElapsedSignal.Add(this, &GamePenaltyModel::CloseWindow);

    PenaltyTimer = _gameTimerService->CreateTimer(
        kPenaltyTimerId, std::chrono::seconds(config.PenaltyTriggerWaitSeconds), GameTimerType::Countdown);
    PenaltyTimer->UpdatedSignal.Add(this, [this] { PenaltyUpdated.Dispatch(); });
    PenaltyTimer->ElapsedSignal.Add(this, [this] {
        // Reset before the dispatch, so listeners that read the timer find it ready for the next
        // penalty.
        PenaltyTimer->ResetTimer();
        PenaltyCompleted.Dispatch();
    });
}

void GamePenaltyModel::HandleTouchFailed() {
    // The first miss only opens the window, whatever the limit. With a limit of 3, the second just
    // counts and the third starts the penalty and sets the count back to 0.
    if (++_failedTouches == 1) {
        FailedTouchesRegistrationTimer->StartTimer();
    } else if (_failedTouches >= _gameConfigDatabase->CommonConfig->NumFailedTouchesForPenalty) {
        CloseWindow();
        PenaltyTimer->ResetTimer();
        PenaltyTimer->StartTimer();
        // A penalty without a length would never end.
        if (PenaltyTimer->Running()) {
            PenaltyTriggered.Dispatch();
        }
    }
}

void GamePenaltyModel::HandleTouchSucceeded() {
    CloseWindow();
    // A second finger can find something in the very frame that starts a penalty.
    const bool wasPenalised = PenaltyTimer->Running();
    PenaltyTimer->ResetTimer();
    if (wasPenalised) {
        // Listeners blocked input when the penalty began and wait for this signal to restore it.
        PenaltyCompleted.Dispatch();
    }
}

void GamePenaltyModel::Clean() {
    _gameTimerService->DestroyTimer(kPenaltyTimerId);
    _gameTimerService->DestroyTimer(kWindowTimerId);
}

void GamePenaltyModel::CloseWindow() {
    _failedTouches = 0;
    FailedTouchesRegistrationTimer->ResetTimer();
}

}  // namespace tarnwick
