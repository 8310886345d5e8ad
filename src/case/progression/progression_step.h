#pragma once

#include "case/model/case_component_model.h"
#include "di/inject.h"
#include "engine/event/event.h"

namespace tarnwick {

class ICaseModel;

/// A condition that a state of a case's graph waits for, or an effect that it has. The graph saves nothing: when a
/// case is opened, every step that checks as fulfilled counts as done and is not activated again.
class TarnwickBaseProgressionStep : public Injectable {
public:
    enum class StepStatus { Unchecked, Unfulfilled, Fulfilled };

    /// Follows `Activate`, at once or later. The status is `Fulfilled` by then.
    Event<> OnConditionsMet;

    virtual void Describe(Fields&) {}

    StepStatus Status() const { return _status; }
    /// Updates the status, and has no other effect.
    bool Check();
    /// Has the step's effect, or starts to watch.
    virtual void Activate() = 0;
    /// Ends its listeners and drops its dependencies. It may be called at any time, and more than once.
    void Dispose();

    /// The definitions for which the case needs a model.
    virtual CaseComponentVOs AssociatedCaseComponentVOs() const { return {}; }

protected:
    /// An effect has no condition.
    virtual bool IsFulfilled() const { return true; }
    /// Runs before a step that had to wait reports.
    virtual void OnWaitEnded() {}

    /// False, with nothing reported, unless it is fulfilled.
    bool ReportIfFulfilled();

    /// Reports at the first change of the value after which it is fulfilled.
    template <class T>
    void WaitOn(Observable<T>& value) {
        value.Register(this, &TarnwickBaseProgressionStep::OnWatchedValueChanged);
    }

    Inject<ICaseModel> _caseModel{this};

private:
    void OnWatchedValueChanged();

    StepStatus _status = StepStatus::Unchecked;
};

/// A step about one component of the case.
class CaseComponentProgressionStep : public TarnwickBaseProgressionStep {
public:
    /// The step's definition, then those that it encloses.
    CaseComponentVOs AssociatedCaseComponentVOs() const override;

protected:
    /// In a case's graph the component follows the step's verb.
    void DescribeComponent(Fields& fields, std::string_view verb);
    virtual std::shared_ptr<ICaseComponentModel> ComponentModel() const;

    /// Throws if the container has no model of that definition.
    static std::shared_ptr<ICaseComponentModel> ModelIn(const ICaseComponentModelContainer& container,
                                                        const ScriptableCaseComponentVO& definition);

    std::shared_ptr<ScriptableCaseComponentVO> _caseComponent;
};

}  // namespace tarnwick
