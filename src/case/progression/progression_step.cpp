/*
 * Keeps a step's status in line with its condition and reports through `OnConditionsMet`. A step's
 * `Activate` tries `ReportIfFulfilled` first and, if that fails, may call `WaitOn`, after which
 * each change of the watched value leads to `OnWatchedValueChanged`.
 */
#include "case/progression/progression_step.h"

#include "case/model/case_model_interface.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

bool TarnwickBaseProgressionStep::Check() {
    const bool isFulfilled = IsFulfilled();
    _status = isFulfilled ? StepStatus::Fulfilled : StepStatus::Unfulfilled;
    return isFulfilled;
}

void TarnwickBaseProgressionStep::Dispose() {
    Expire();
    Sever();
}

bool TarnwickBaseProgressionStep::ReportIfFulfilled() {
    if (!Check()) {
        return false;
    }
    // If this was the last open step of its state, the step has been disposed when the dispatch
    // returns. Callers must not use injected dependencies after a true result.
    OnConditionsMet.Dispatch();
    return true;
}

void TarnwickBaseProgressionStep::OnWatchedValueChanged() {
    // The status test stops a second report when the value changes again after the step has
    // passed.
    if (_status != StepStatus::Fulfilled && Check()) {
        // Comes before the dispatch, which may dispose the step and drop the dependencies that an
        // override needs.
        OnWaitEnded();
        OnConditionsMet.Dispatch();
    }
}

CaseComponentVOs CaseComponentProgressionStep::AssociatedCaseComponentVOs() const {
    CaseComponentVOs definitions{_caseComponent};
    if (const auto container = std::dynamic_pointer_cast<ScriptableEnclosingCaseComponentVO>(_caseComponent)) {
        std::ranges::copy(container->GetCaseComponentVOs(), std::back_inserter(definitions));
    }
    return definitions;
}

void CaseComponentProgressionStep::DescribeComponent(Fields& fields, std::string_view verb) {
    fields.Add("CaseComponent", _caseComponent).Key(verb).Required();
}

std::shared_ptr<ICaseComponentModel> CaseComponentProgressionStep::ComponentModel() const {
    return ModelIn(*_caseModel, *_caseComponent);
}

std::shared_ptr<ICaseComponentModel> CaseComponentProgressionStep::ModelIn(
    const ICaseComponentModelContainer& container, const ScriptableCaseComponentVO& definition) {
    auto model = container.GetCaseComponentModelForVO(definition);
    // Callers use the result without testing it, so a missing model has to stop here, where the
    // definition's id is known.
    if (!model) {
        throw std::runtime_error(fmt::format("\"{}\" is not where a step of the case looks for it", definition.Id));
    }
    return model;
}

}  // namespace tarnwick
