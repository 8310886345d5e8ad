#pragma once

#include "di/signal.h"
#include "engine/scene/routine.h"

namespace tarnwick {

/// A signal for each frame.
class IUpdateRunner {
public:
    virtual ~IUpdateRunner() = default;
    virtual Signal<>& OnUpdate() = 0;
};

/// Runs routines that outlive the scene and the context of their caller.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& handle) = 0;
    virtual void StopAllRoutines() = 0;
};

/// Pulses of real time that carry the epoch time in seconds. Missed pulses are not made up, so never count them.
class ITimeDispatcher {
public:
    virtual ~ITimeDispatcher() = default;
    virtual Signal<int>& SecondsPulse() = 0;
    virtual Signal<int>& MinutesPulse() = 0;
    virtual Signal<int>& HoursPulse() = 0;
};

}  // namespace tarnwick
