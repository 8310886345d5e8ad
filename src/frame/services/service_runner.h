#pragma once

#include "engine/scene/component.h"
#include "frame/services/runners.h"

namespace tarnwick {

/// Gives plain objects frames, seconds and routines, through a scene object that lasts for the whole run.
class ServiceRunner : public Injectable, public IUpdateRunner, public IRoutineRunner, public ITimeDispatcher {
public:
    void PostConstruct() override;

    Signal<>& OnUpdate() override { return _onUpdate; }
    Signal<int>& SecondsPulse() override { return _secondsPulse; }
    Signal<int>& MinutesPulse() override { return _minutesPulse; }
    Signal<int>& HoursPulse() override { return _hoursPulse; }

    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& handle) override { handle.Stop(); }
    void StopAllRoutines() override { _behaviour->StopAllRoutines(); }

protected:
    virtual void DispatchUpdate() { _onUpdate.Dispatch(); }
    /// What the minute and the hour pulses carry, from the epoch time in seconds of the pulse.
    virtual int MinutesPulseValue(int epochSeconds) const { return epochSeconds; }
    virtual int HoursPulseValue(int epochSeconds) const { return epochSeconds; }

private:
    class UpdateRunnerBehaviour;

    void StepFrame();

    Signal<> _onUpdate;
    Signal<int> _secondsPulse;
    Signal<int> _minutesPulse;
    Signal<int> _hoursPulse;
    Ref<Component> _behaviour;
    int _lastSecond = 0;
    int _secondsAtStarted = 0;
};

}  // namespace tarnwick
