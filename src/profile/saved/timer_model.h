#pragma once

#include <memory>
#include <string>

#include "engine/event/event.h"

namespace tarnwick {

class Fields;

/// A countdown in the player's profile. The time service starts, ticks and collects it.
class TimerModel {
public:
    TimerModel() = default;
    TimerModel(std::string id, int timestamp, bool completed)
        : Id(std::move(id)), Timestamp(timestamp), Completed(completed) {}

    Event<> OnStarted;
    Event<> OnCompleted;
    Event<> OnCollected;

    std::string Id;
    /// The epoch time of its end. Unless that is above 0, it is not running.
    int Timestamp = 0;
    bool Completed = false;

    bool IsComplete() const;
    int TimeRemaining() const;
    /// Seconds since its end, so negative while it runs.
    int TimeElapsed() const;

    void Reset(int timestamp);
    /// Completes it once its end is reached.
    void Update(int epoch);
    void SetComplete();

    /// A copy without the listeners.
    std::shared_ptr<TimerModel> Clone() const { return std::make_shared<TimerModel>(Id, Timestamp, Completed); }
    /// Drops the listeners.
    void Dispose();

    void Describe(Fields& fields);
};

}  // namespace tarnwick
