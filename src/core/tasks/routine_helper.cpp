#include "core/tasks/routine_helper.h"

namespace tarnwick {

void RoutineHelper::ExecuteActionNextFrame(Action action) {
    StartRoutine(DoActionNextFrame(std::move(action)));
}

Routine RoutineHelper::DoActionNextFrame(Action action) {
    co_await EndOfFrame();
    action();
}

}  // namespace tarnwick
