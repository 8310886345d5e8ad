#include "frame/services/service_runner.h"

#include "engine/engine.h"
#include "frame/time/time_utils.h"

namespace tarnwick {

namespace {

int WholeRealSeconds() {
    return static_cast<int>(Engine::Time().realTime);
}

}  // namespace

/// Hosts the runner's routines and calls it every frame.
class ServiceRunner::UpdateRunnerBehaviour : public Component {
public:
    Action step;

private:
    void OnUpdate() override { step(); }
};

void ServiceRunner::PostConstruct() {
    const auto object = SceneObject::Create("ServiceRunner");
    object->KeepAcrossScenes();
    const auto behaviour = object->AddComponent<UpdateRunnerBehaviour>();
    behaviour->step = {this, &ServiceRunner::StepFrame};
    _behaviour = behaviour;
    _secondsAtStarted = WholeRealSeconds();
}

RoutineHandle ServiceRunner::StartRoutine(Routine routine) {
    // The object is gone only while the run is ending, when nothing may start any more.
    return _behaviour ? _behaviour->StartRoutine(std::move(routine)) : RoutineHandle();
}

void ServiceRunner::StepFrame() {
    DispatchUpdate();

    const int now = WholeRealSeconds();
    if (now <= _lastSecond) {
        return;
    }
    _lastSecond = now;
    const int epochTime = TimeUtils::GetCurrentEpochTime();
    _secondsPulse.Dispatch(epochTime);

    const int elapsed = now - _secondsAtStarted;
    if (elapsed > 0 && elapsed % TimeUtils::kSecondsInAMinute == 0) {
        _minutesPulse.Dispatch(MinutesPulseValue(epochTime));
    }
    if (elapsed > 0 && elapsed % TimeUtils::kSecondsInAnHour == 0) {
        _hoursPulse.Dispatch(HoursPulseValue(epochTime));
    }
}

}  // namespace tarnwick
