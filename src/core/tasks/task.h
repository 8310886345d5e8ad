#pragma once

#include <memory>

#include "engine/event/event.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The component on which tasks run. It goes with its scene, and so do its tasks, without raising `Finished`.
class TaskManager : public Component {
public:
    /// What the runner steps, shared by all copies of a `Task`.
    struct TaskState;

    /// Makes a runner object if there is none.
    static std::shared_ptr<TaskState> CreateTask(Routine routine);
};

/// A routine that can be paused and stopped, and that tells when it has ended. Copies are handles to the same task,
/// and dropping them does not stop it.
class Task {
public:
    explicit Task(Routine routine, bool autoStart = true);

    /// Runs the first step within this call. Throws when the runner has gone since the task was made.
    void Start();
    /// The routine is not stepped again. `Finished` follows when its current wait is over.
    void Stop();
    void Pause();
    void Unpause();

    bool Running() const;
    bool Paused() const;
    /// Carries whether the task was stopped. A routine that throws never finishes.
    Event<bool>& Finished();

private:
    std::shared_ptr<TaskManager::TaskState> _task;
};

}  // namespace tarnwick
