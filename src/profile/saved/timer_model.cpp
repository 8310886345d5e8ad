/*
 * Measures a countdown against the current epoch time and tells listeners when it ends. With an
 * end at 100 and the time at 70, the elapsed time is -30 and the remaining time 30.
 */
#include "profile/saved/timer_model.h"

#include "engine/reflect/fields.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

bool TimerModel::IsComplete() const {
    return Timestamp > 0 && (Completed || TimeElapsed() >= 0);
}

int TimerModel::TimeRemaining() const {
    return IsComplete() || Timestamp < -1 ? 0 : -TimeElapsed();
}

int TimerModel::TimeElapsed() const {
    return TimeUtils::GetCurrentEpochTime() - Timestamp;
}

void TimerModel::Reset(int timestamp) {
    Completed = false;
    Timestamp = timestamp;
}

void TimerModel::Update(int epoch) {
    if (!Completed && epoch >= Timestamp) {
        SetComplete();
    }
}

void TimerModel::SetComplete() {
    // Set before the event goes out, so that a listener that calls `Reset` during the dispatch
    // leaves the timer running again.
    Completed = true;
    OnCompleted.Dispatch();
}

void TimerModel::Dispose() {
    OnStarted.Clear();
    OnCompleted.Clear();
    OnCollected.Clear();
}

void TimerModel::Describe(Fields& fields) {
    fields.Add("Timestamp", Timestamp).Key("t_ts");
    fields.Add("Completed", Completed).Key("t_cd");
}

}  // namespace tarnwick
