/*
 * Holds the commands that open the tracker and play its task animations. The two list commands
 * share one loop: Execute gathers the rows whose task is in the wanted state, and AnimateNext
 * plays them one by one, with a hook after each. For a completed task the hook asks for its
 * removal, and for a new one it marks the task Active.
 */
#include "investigation/tracker/tracker_commands.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "investigation/tasks/task_list.h"
#include "investigation/tasks/task_row.h"
#include "investigation/tracker/tracker.h"
#include "profile/player_model.h"
#include "signals/investigation_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

void ShowTrackerIfNeededCommand::Execute() {
    if (!_cutsceneService->IsCutscenePlaying() && !_gameModel->ActiveTasks().empty()) {
        _showTrackerSignal->Dispatch();
    }
}

void AbstractTaskListRefreshCommand::Execute() {
    // Keeps the command alive beyond Execute, while animations are pending; AnimateNext releases
    // it once no rows are left.
    Retain();
    // The rows are copied up front, because the hooks change task states and may change the list
    // during the run.
    std::ranges::copy_if(_trackerView->taskListView->TaskListElementViews, std::back_inserter(_rows),
                         [this](const auto& row) { return row->Task()->State == TaskStateToFind(); });
    AnimateNext();
}

void AbstractTaskListRefreshCommand::AnimateNext() {
    // A row may be destroyed while an earlier one is animating, so empty references are dropped
    // before each step.
    std::erase(_rows, Ref<TaskListElementView>());
    if (_rows.empty()) {
        Release();
        return;
    }
    const Ref<TaskListElementView> row = _rows.front();
    _rows.pop_front();
    // A row on a tablet that was put away would never finish its animation.
    const Promise<> animation = _trackerView->IsShown() ? PlayAnimation(*row) : Promise<>::Resolved();
    // The task is captured instead of the row, so the hook still has it if the row is gone by
    // then.
    animation.Finally(this, [this, task = row->Task()] {
        OnViewAnimationCompleted(task);
        AnimateNext();
    });
}

Promise<> ShowCompletedTasksCommand::PlayAnimation(const TaskListElementView& row) {
    return row.PlayAnimation(TaskListElementView::CompletedAnimationKey);
}

void ShowCompletedTasksCommand::OnViewAnimationCompleted(const std::shared_ptr<TaskModel>& task) {
    _removeActiveTaskSignal->Dispatch(task);
}

Promise<> ShowNewTasksCommand::PlayAnimation(const TaskListElementView& row) {
    // Until the tutorial is completed, a new chapter's row skips its animation, but its task still
    // becomes Active through the hook.
    if (row.Task()->TaskType == TaskType::UnlockNewChapter && !_playerModel->Properties().IsTutorialCompleted()) {
        return Promise<>::Resolved();
    }
    return row.PlayAnimation(TaskListElementView::NewAnimationKey);
}

void ShowNewTasksCommand::OnViewAnimationCompleted(const std::shared_ptr<TaskModel>& task) {
    // It may have been completed while its row was coming in.
    if (task->State == TaskState::New) {
        task->State = TaskState::Active;
        // The state is kept in the task and, by id, in the case model, so both are changed
        // together.
        _caseModel->ActiveTasksStates[task->Id] = TaskState::Active;
    }
}

void NewTasksAnimationCompleteCommand::Execute() {
    _newTasksAnimationCompleteSignal->Dispatch();
}

}  // namespace tarnwick
