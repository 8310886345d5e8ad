#pragma once

#include <deque>

#include "case/case_enums.h"
#include "di/command.h"

namespace tarnwick {

class GameModel;
class ICaseModel;
class ICutsceneService;
class PlayerModel;
class TaskListElementView;
class TrackerView;
struct NewTasksAnimationCompleteSignal;
struct RemoveActiveTaskSignal;
struct ShowTrackerSignal;
struct TaskModel;

/// Opens the tracker, unless the story is being told or there is nothing to do.
class ShowTrackerIfNeededCommand : public Command {
    void Execute() override;

    Inject<ShowTrackerSignal> _showTrackerSignal{this};
    Inject<GameModel> _gameModel{this};
    Inject<ICutsceneService> _cutsceneService{this};
};

/// Animates the rows of the tasks in one state, one after the other.
class AbstractTaskListRefreshCommand : public Command {
    void Execute() override;
    virtual TaskState TaskStateToFind() const = 0;
    virtual Promise<> PlayAnimation(const TaskListElementView& row) = 0;
    virtual void OnViewAnimationCompleted(const std::shared_ptr<TaskModel>& task) = 0;
    void AnimateNext();

    Inject<TrackerView> _trackerView{this};
    std::deque<Ref<TaskListElementView>> _rows;
};

/// Ticks off the tasks that are done.
class ShowCompletedTasksCommand : public AbstractTaskListRefreshCommand {
    TaskState TaskStateToFind() const override { return TaskState::Completed; }
    Promise<> PlayAnimation(const TaskListElementView& row) override;
    void OnViewAnimationCompleted(const std::shared_ptr<TaskModel>& task) override;

    Inject<RemoveActiveTaskSignal> _removeActiveTaskSignal{this};
};

/// Brings in the tasks that the player has not seen yet.
class ShowNewTasksCommand : public AbstractTaskListRefreshCommand {
    TaskState TaskStateToFind() const override { return TaskState::New; }
    Promise<> PlayAnimation(const TaskListElementView& row) override;
    void OnViewAnimationCompleted(const std::shared_ptr<TaskModel>& task) override;

    Inject<ICaseModel> _caseModel{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Tells the tutorial that the list has come to rest.
class NewTasksAnimationCompleteCommand : public Command {
    void Execute() override;

    Inject<NewTasksAnimationCompleteSignal> _newTasksAnimationCompleteSignal{this};
};

}  // namespace tarnwick
