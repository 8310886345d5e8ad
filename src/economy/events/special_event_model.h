#pragma once

#include <string>

#include "economy/events/special_event_signals.h"

namespace tarnwick {

/// What screens ask of a special event: may it be offered here and now, has it started, is it done.
class ISpecialEventModel {
public:
    virtual ~ISpecialEventModel() = default;

    /// Done for now.
    virtual bool IsCompleted() = 0;
    virtual bool IsAvailable(SpecialEventLocation location) = 0;
    virtual bool IsStarted() = 0;
    /// Seconds, or -1 when nothing runs.
    virtual int GetRemainingTime() = 0;
    /// Text keys of the event's popup.
    virtual std::string GetTitle() = 0;
    virtual std::string GetDescription() = 0;
    virtual void StartEvent() = 0;
    virtual void CompleteEvent(bool rewardCollected) = 0;
};

}  // namespace tarnwick
