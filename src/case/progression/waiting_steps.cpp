/*
 * Holds a state back until the case's model reaches a wanted value, and puts a matching task on
 * the tracker where one can be built. `Activate` tests the condition first, so a step that is
 * already fulfilled raises no task. Where a step watches a value, the base class calls
 * `OnWaitEnded` once the condition holds, and the steps that kept their task close it there.
 */
#include "case/progression/waiting_steps.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

std::shared_ptr<TaskModel> TaskRaiser::RaiseFor(const std::shared_ptr<ICaseComponentModel>& target) const {
    auto task = _taskBuilder->BuildTaskWith(target);
    if (task) {
        _addNewActiveTaskSignal->Dispatch(task);
    }
    return task;
}

void StateCondition::Describe(Fields& fields, std::string_view stateKey) {
    fields.Add("WaitForState", WaitForState).Key(stateKey).Required();
    fields.Add("ExactMatch", ExactMatch);
}

void WaitForCaseComponentState::Describe(Fields& fields) {
    DescribeComponent(fields, kVerb);
    _condition.Describe(fields, "ToBe");
}

void WaitForCaseComponentState::Activate() {
    if (!ReportIfFulfilled()) {
        _task = _tasks.RaiseFor(ComponentModel());
        WaitOn(ComponentModel()->State);
    }
}

void WaitForCaseComponentState::OnWaitEnded() {
    // Null if no task could be built for the component. The wait itself works without one.
    if (_task) {
        _activeTaskCompletedSignal->Dispatch(_task);
    }
}

void AbstractWaitForCaseObservable::Activate() {
    if (!ReportIfFulfilled()) {
        // The target is the open case itself, for which the builder offers an accusation or
        // nothing.
        _task = _tasks.RaiseFor(_caseModel.Shared());
        Watch();
    }
}

void AbstractWaitForCaseObservable::OnWaitEnded() {
    if (_task) {
        _task->State = TaskState::Completed;
        // No signal is sent here, so the state is written both to the task and, under its id, to
        // the case's model.
        _caseModel->ActiveTasksStates[_task->Id] = TaskState::Completed;
    }
}

bool WaitForCaseState::IsFulfilled() const {
    return _condition.IsMetBy(_caseModel->StateValue());
}

void WaitForCaseState::Watch() {
    WaitOn(_caseModel->State);
}

bool WaitForCulpritAccused::IsFulfilled() const {
    return _caseModel->IsCulpritArrested.GetValue();
}

void WaitForCulpritAccused::Watch() {
    WaitOn(_caseModel->IsCulpritArrested);
}

void WaitForNextCaseUnlocked::Describe(Fields& fields) {
    fields.Add("CaseId", _caseId).Key(kVerb).Required();
}

void WaitForNextCaseUnlocked::Activate() {
    if (ReportIfFulfilled()) {
        return;
    }
    // Without a model for that id no task is raised, and the step stays unfulfilled.
    if (const std::shared_ptr<ICaseComponentModel> nextCase = _gameModel->GetCase(_caseId)) {
        _tasks.RaiseFor(nextCase);
    }
}

bool WaitForNextCaseUnlocked::IsFulfilled() const {
    return _caseModel->IsNextCaseUnlocked.GetValue();
}

void StarsProgressionGate::Describe(Fields& fields) {
    fields.Add("Stars", _stars).Key(kVerb);
}

void StarsProgressionGate::Activate() {
    if (!ReportIfFulfilled()) {
        WaitOn(_caseModel->StarsAttained);
    }
}

bool StarsProgressionGate::IsFulfilled() const {
    // A count may jump past the gate: going from 4 to 6 stars passes a gate of 5.
    return _caseModel->StarsAttained.GetValue() >= _stars;
}

}  // namespace tarnwick
