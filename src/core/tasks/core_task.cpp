#include "core/tasks/core_task.h"

namespace tarnwick {

bool CoreTask::Prime() {
    _prime = true;
    return Step();
}

bool CoreTask::Advance() {
    return std::exchange(_prime, false) || Step();
}

void CoreTask::Stop() {
    _prime = false;
    _task = {};
    _done = true;
}

void CoreTask::Restart(Routine routine) {
    _task = RoutineStepper(std::move(routine));
    _done = false;
}

bool CoreTask::Step() {
    try {
        _done = !_task.Advance();
    } catch (...) {
        _done = true;
        throw;
    }
    return !_done;
}

CoreTaskResetable::CoreTaskResetable(Provider provider) : _taskProvider(std::move(provider)) {
    Reset();
}

bool CoreTaskResetable::Advance() {
    CoreTask::Advance();
    return true;
}

void CoreTaskResetable::Reset() {
    Stop();
    Restart(_taskProvider());
}

}  // namespace tarnwick
