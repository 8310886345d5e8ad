/*
 * Finds cases and tasks, and tells listeners when the menu section or the task list changes. The
 * events are dispatched in the methods that make the change, and a task event carries the whole
 * list.
 */
#include "case/model/game_model.h"

#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "frame/helpers/list_search.h"

namespace tarnwick {

std::shared_ptr<ICaseModel> GameModel::GetCase(const std::string& caseId) const {
    const auto* model = CaseModels.Find(caseId);
    return model ? *model : nullptr;
}

std::shared_ptr<ICaseModel> GameModel::GetCase(int caseNumber) const {
    return SafeFind(CaseModels, [&](const auto& entry) { return entry.second->VO().CaseNumber == caseNumber; }).second;
}

void GameModel::SetActiveMainMenuSection(MainMenuSectionEnum section) {
    // The field already holds the new section when the listeners run, and setting the same section
    // again stays silent.
    if (std::exchange(_activeMainMenuSection, section) != section) {
        ActiveMainMenuSectionChanged.Dispatch(section);
    }
}

std::shared_ptr<TaskModel> GameModel::GetActiveTask(const std::string& taskId) const {
    return SafeFind(_activeTasks, [&](const auto& task) { return task->Id == taskId; });
}

void GameModel::AddActiveTask(const std::shared_ptr<TaskModel>& task) {
    if (!task) {
        return;
    }
    // A waiting unlock task moves to the front before a task of another kind is added, and the
    // rest keep their order: A, unlock plus B becomes unlock, A, B.
    const auto unlock = std::ranges::find(_activeTasks, TaskType::UnlockNewCase, &TaskModel::TaskType);
    if (unlock != _activeTasks.end() && task->TaskType != TaskType::UnlockNewCase) {
        std::rotate(_activeTasks.begin(), unlock, unlock + 1);
    }
    _activeTasks.push_back(task);
    ActiveTasksChanged.Dispatch(_activeTasks);
}

void GameModel::RemoveActiveTask(const std::string& taskId) {
    if (SafeRemove(_activeTasks, [&](const auto& task) { return task->Id == taskId; })) {
        ActiveTasksChanged.Dispatch(_activeTasks);
    }
}

void GameModel::ClearActiveTasks() {
    _activeTasks.clear();
    ActiveTasksChanged.Dispatch(_activeTasks);
}

void GameModel::Reset() {
    Initialized = false;
    // Listeners still hear of this change, since they are detached only afterwards; the tasks are
    // emptied once theirs are gone.
    SetActiveMainMenuSection(MainMenuSectionEnum::CrimeScenes);
    ActiveMainMenuSectionChanged.Clear();
    ActiveTasksChanged.Clear();
    _activeTasks.clear();
    CaseModels.clear();
    BoosterActivationStates.clear();
    BoosterCosts.clear();
}

}  // namespace tarnwick
