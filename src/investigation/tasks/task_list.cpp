/*
 * Shows the open tasks as rows of two kinds, plain and extended, and points the player at the
 * first one. The mediator gives the view a new list whenever the active tasks change, and the view
 * fits its existing rows to that list. Finished tasks leave by another way, through a signal tied
 * directly to `RemoveRow`.
 */
#include "investigation/tasks/task_list.h"

#include "case/case_signals.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "engine/reflect/fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/views/screen_targets.h"
#include "investigation/tasks/task_row.h"
#include "signals/call_to_action_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

void TaskListView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("taskListLayoutGroup", taskListLayoutGroup);
    fields.Add("taskListElementViewPrefab", taskListElementViewPrefab);
    fields.Add("taskListElementExtendedViewPrefab", taskListElementExtendedViewPrefab);
    fields.Add("noMoreTaskText", noMoreTaskText);
}

void TaskListView::RefreshView() {
    const auto tasks = Data().As<GameModel::Tasks>();
    noMoreTaskText->SetActive(tasks->empty());
    // A copy that holds the rows still free to take. Each row used is struck from it, so two tasks
    // never share one. With one plain and one extended row, the tasks plain, plain, extended take
    // the plain row, a new row and the extended row. `AddRow` appends to the member and not to
    // this copy.
    std::vector unpicked = TaskListElementViews;
    for (const auto& task : *tasks) {
        // A task with a description needs an extended row, and only a row of the same kind is
        // reused for it.
        const bool isExtended = !task->Description.empty();
        const auto found = std::ranges::find(unpicked, isExtended, [](const Ref<TaskListElementView>& row) {
            return static_cast<bool>(row.As<TaskListElementExtendedView>());
        });
        if (found == unpicked.end()) {
            AddRow(isExtended)->SetData(task);
        } else {
            (*found)->SetData(task);
            unpicked.erase(found);
        }
        _trackerNewTaskCreatedSignal->Dispatch();
    }
}

// A task without a row is ignored.
void TaskListView::RemoveRow(const std::shared_ptr<TaskModel>& task) {
    const auto row = std::ranges::find(TaskListElementViews, task, &TaskListElementView::Task);
    if (row != TaskListElementViews.end()) {
        (*row)->Node().DestroyImmediately();
        TaskListElementViews.erase(row);
    }
}

void TaskListView::ForceEndAnimations() const {
    std::ranges::for_each(TaskListElementViews, &TaskListElementView::ForceEndAnimation);
}

Ref<TaskListElementView> TaskListView::AddRow(bool isExtended) {
    // Made under the hidden tablet, the row would sleep, and go without its mediators, until that shows.
    const auto row = Instantiate(isExtended ? taskListElementExtendedViewPrefab : taskListElementViewPrefab);
    row->SetParent(taskListLayoutGroup->Object(), Keep::LocalPlacement);
    // Fetched by the base type, so that both kinds of row fit in one list.
    return TaskListElementViews.emplace_back(row->GetComponent<TaskListElementView>());
}

void TaskListMediator::OnRegister() {
    // The rows wait for the first refresh, when the tracker opens.
    _view->SetData(std::make_shared<GameModel::Tasks>(_gameModel->ActiveTasks()));
    // Comes after `SetData`, because `RefreshView` relies on having a task list, if only an empty
    // one.
    _view->Init();
    _gameModel->ActiveTasksChanged.Add(this, &TaskListMediator::OnActiveTasksChanged);
    _removeActiveTaskSignal->Add(&*_view, &TaskListView::RemoveRow);
}

void TaskListMediator::OnActiveTasksChanged() {
    // A new list each time, so the view keeps its own set of tasks until the next change is
    // announced.
    _view->SetData(std::make_shared<GameModel::Tasks>(_gameModel->ActiveTasks()));
    PointAtFirstTask();
}

// Runs when the list is enabled and after each change of tasks, as another row may have become the
// first. With no rows there is nothing to point at.
void TaskListMediator::PointAtFirstTask() {
    if (!_view->TaskListElementViews.empty()) {
        const Ref<TaskListElementView>& first = _view->TaskListElementViews.front();
        ScreenTargets::Current().Register("Tracker.FirstTask", first->Object());
        ScreenTargets::Current().Register("Tracker.FirstTask.Action", first->taskActionButton->Object());
        _callToActionStartSignal->Dispatch(first->taskActionButton->Object());
    }
}

}  // namespace tarnwick
