#pragma once

#include "case/progression/progression_step.h"

// Steps that wait for the player. Each is authored with the verb in its `kVerb`.
namespace tarnwick {

class GameModel;
class ITaskBuilder;
struct ActiveTaskCompletedSignal;
struct AddNewActiveTaskSignal;
struct TaskModel;

/// Puts a step's task on the tracker.
class TaskRaiser {
public:
    explicit TaskRaiser(InjectionTarget* step) : _taskBuilder(step), _addNewActiveTaskSignal(step) {}

    /// Null if there is nothing that the player can do about the target.
    std::shared_ptr<TaskModel> RaiseFor(const std::shared_ptr<ICaseComponentModel>& target) const;

private:
    Inject<ITaskBuilder> _taskBuilder;
    Inject<AddNewActiveTaskSignal> _addNewActiveTaskSignal;
};

/// The state that a step waits for.
struct StateCondition {
    CaseComponentState WaitForState = CaseComponentState::Unknown;
    /// Otherwise any later state will do.
    bool ExactMatch = false;

    void Describe(Fields& fields, std::string_view stateKey);
    bool IsMetBy(CaseComponentState state) const { return ExactMatch ? state == WaitForState : state >= WaitForState; }
};

/// Waits for the case's own model of a component, with the task that leads there.
class WaitForCaseComponentState : public CaseComponentProgressionStep {
public:
    static constexpr std::string_view kVerb = "WaitFor";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    bool IsFulfilled() const override { return _condition.IsMetBy(ComponentModel()->StateValue()); }
    void OnWaitEnded() override;

    StateCondition _condition;
    TaskRaiser _tasks{this};
    Inject<ActiveTaskCompletedSignal> _activeTaskCompletedSignal{this};
    std::shared_ptr<TaskModel> _task;
};

/// Waits for a value of the case itself. The only task that it can have is the accusation.
class AbstractWaitForCaseObservable : public TarnwickBaseProgressionStep {
public:
    void Activate() override;

private:
    /// Calls `WaitOn`.
    virtual void Watch() = 0;
    void OnWaitEnded() override;

    TaskRaiser _tasks{this};
    std::shared_ptr<TaskModel> _task;
};

/// Waits for the state of the case.
class WaitForCaseState : public AbstractWaitForCaseObservable {
public:
    static constexpr std::string_view kVerb = "WaitForCase";

    void Describe(Fields& fields) override { _condition.Describe(fields, kVerb); }

private:
    bool IsFulfilled() const override;
    void Watch() override;

    StateCondition _condition;
};

/// Waits for the right accusation.
class WaitForCulpritAccused : public AbstractWaitForCaseObservable {
public:
    static constexpr std::string_view kVerb = "WaitForCulpritAccused";

private:
    bool IsFulfilled() const override;
    void Watch() override;
};

/// Raises the task that unlocks the next case. That task leaves this case, so the step passes when it is opened again.
class WaitForNextCaseUnlocked : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "WaitForNextCase";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    bool IsFulfilled() const override;

    std::string _caseId;
    TaskRaiser _tasks{this};
    Inject<GameModel> _gameModel{this};
};

/// Waits until so many stars have been won in the case, whether or not they are spent.
class StarsProgressionGate : public TarnwickBaseProgressionStep {
public:
    static constexpr std::string_view kVerb = "WaitForStars";

    void Describe(Fields& fields) override;
    void Activate() override;

private:
    bool IsFulfilled() const override;

    int _stars = 0;
};

}  // namespace tarnwick
