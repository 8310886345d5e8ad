#include "core/tasks/core_behaviour.h"

namespace tarnwick {
namespace {

Routine RunTask(std::shared_ptr<CoreTask> task) {
    while (task->Advance()) {
        co_await task->Current();
    }
}

}  // namespace

void CoreBehaviour::AddBlocking(const std::shared_ptr<CoreTask>& task) {
    if (task->Prime()) {
        AddBlocking(StartRoutine(RunTask(task)));
    }
}

RoutineHandle CoreBehaviour::AddNonBlocking(const std::shared_ptr<CoreTask>& task) {
    if (!task->Prime()) {
        return {};
    }
    _nonblocking.push_back(task);
    return StartRoutine(RunTask(task));
}

Routine CoreBehaviour::Wait(bool waitNonBlocking) {
    while (!_blocking.empty()) {
        // The list may change during the wait, so the last handle is looked at again before it goes.
        if (_blocking.back().IsRunning()) {
            co_await _blocking.back();
        } else {
            _blocking.pop_back();
        }
    }
    if (!waitNonBlocking) {
        PurgeNonBlocking();
        co_return;
    }
    while (!_nonblocking.empty()) {
        PurgeNonBlocking();
        co_await NextFrame();
    }
}

void CoreBehaviour::PurgeNonBlocking() {
    std::erase_if(_nonblocking, [](const auto& task) { return task->Done(); });
}

}  // namespace tarnwick
