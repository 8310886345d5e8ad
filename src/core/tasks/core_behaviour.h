#pragma once

#include <memory>
#include <vector>

#include "core/tasks/core_task.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A component that keeps track of the routines it starts, so that it can wait for them. A routine that ends in its
/// first step is not recorded.
class CoreBehaviour : public Component {
public:
    void AddBlocking(Routine routine) { AddBlocking(CoreTask::Wrap(std::move(routine))); }
    void AddBlocking(const std::shared_ptr<CoreTask>& task);
    void AddBlocking(RoutineHandle handle) { _blocking.push_back(std::move(handle)); }

    RoutineHandle AddNonBlocking(Routine routine) { return AddNonBlocking(CoreTask::Wrap(std::move(routine))); }
    RoutineHandle AddNonBlocking(const std::shared_ptr<CoreTask>& task);

    bool ShouldWait() const { return !_blocking.empty(); }
    /// Waits for the blocking routines, last first, and then for the others if asked to.
    Routine Wait(bool waitNonBlocking);
    void PurgeNonBlocking();

private:
    std::vector<RoutineHandle> _blocking;
    std::vector<std::shared_ptr<CoreTask>> _nonblocking;
};

}  // namespace tarnwick
