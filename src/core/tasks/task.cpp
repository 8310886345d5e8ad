#include "core/tasks/task.h"

#include "engine/engine.h"

namespace tarnwick {

struct TaskManager::TaskState {
    RoutineStepper routine;
    Event<bool> finished;
    bool running = false;
    bool paused = false;
    bool stopped = false;
};

namespace {

struct CurrentRunner {
    Ref<TaskManager> instance;
};

Routine CallWrapper(std::shared_ptr<TaskManager::TaskState> task) {
    while (task->running) {
        if (task->paused) {
            co_await NextFrame();
        } else if (task->routine.Advance()) {
            co_await task->routine.Current();
        } else {
            task->running = false;
        }
    }
    task->finished.Dispatch(task->stopped);
}

}  // namespace

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Routine routine) {
    if (Ref<TaskManager>& runner = Engine::Get<CurrentRunner>().instance; !runner) {
        runner = SceneObject::Create("TaskManager")->AddComponent<TaskManager>();
    }
    return std::make_shared<TaskState>(TaskState{.routine = RoutineStepper(std::move(routine))});
}

Task::Task(Routine routine, bool autoStart) : _task(TaskManager::CreateTask(std::move(routine))) {
    if (autoStart) {
        Start();
    }
}

void Task::Start() {
    TaskManager& runner = *Engine::Get<CurrentRunner>().instance;
    _task->running = true;
    runner.StartRoutine(CallWrapper(_task));
}

void Task::Stop() {
    _task->stopped = true;
    _task->running = false;
}

void Task::Pause() {
    _task->paused = true;
}

void Task::Unpause() {
    _task->paused = false;
}

bool Task::Running() const {
    return _task->running;
}

bool Task::Paused() const {
    return _task->paused;
}

Event<bool>& Task::Finished() {
    return _task->finished;
}

}  // namespace tarnwick
