/*
 * Runs the effects that a case's states have, by writing to the case's model or dispatching a
 * signal. An effect is set off first and reported last through `ReportIfFulfilled`, which tells
 * the node that owns the step. Steps that keep the inherited `IsFulfilled` pass on that first
 * report. The others read the model back, so for them the write has to come before the report.
 */
#include "case/progression/effect_steps.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "profile/saved/currency_stack.h"
#include "signals/economy_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

void StartCaseStep::Activate() {
    ComponentModel()->State.SetValue(CaseComponentState::Active);
    _caseModel->SetIsStarted(true);
    _caseModel->IsCaseStartedForTheFirstTime.SetValue(true);
    // Has to follow the writes above, as `IsFulfilled` asks the case's model whether it is
    // started.
    ReportIfFulfilled();
}

bool StartCaseStep::IsFulfilled() const {
    return _caseModel->IsStarted();
}

void ChangeCaseComponentState::Describe(Fields& fields) {
    DescribeComponent(fields, kVerb);
    fields.Add("ChangeTo", _changeTo).Key("To").Required();
}

// `ComponentModel` is virtual, so the nested variant reuses this body and only changes where the
// model is looked up.
void ChangeCaseComponentState::Activate() {
    ComponentModel()->State.SetValue(_changeTo);
    ReportIfFulfilled();
}

void ChangeNestedCaseComponentState::Describe(Fields& fields) {
    ChangeCaseComponentState::Describe(fields);
    fields.Add("ParentCaseComponent", _parentCaseComponent).Key(kParentKey).Required();
}

// The parent has to be listed because `ComponentModel` looks it up in the case itself. Unlike the
// inherited version, this does not add the other components that the parent encloses.
CaseComponentVOs ChangeNestedCaseComponentState::AssociatedCaseComponentVOs() const {
    return {_parentCaseComponent, _caseComponent};
}

std::shared_ptr<ICaseComponentModel> ChangeNestedCaseComponentState::ComponentModel() const {
    const auto parent = ModelIn(*_caseModel, *_parentCaseComponent);
    // The parent's model must itself be a container: the cast to a reference throws
    // `std::bad_cast` if it is not. `ModelIn` throws if either lookup finds nothing.
    return ModelIn(dynamic_cast<ICaseComponentModelContainer&>(*parent), *_caseComponent);
}

void ChangeCaseState::Describe(Fields& fields) {
    fields.Add("ChangeTo", _changeTo).Key(kVerb).Required();
}

void ChangeCaseState::Activate() {
    _caseModel->State.SetValue(_changeTo);
    ReportIfFulfilled();
}

void PlayCutscene::Activate() {
    if (!ReportIfFulfilled()) {
        const auto cutscene = ComponentModel();
        // Listens before the request goes out, so a change of state made during the request is not
        // missed.
        WaitOn(cutscene->State);
        _cutsceneService->RequestCutscene(cutscene->As<ICutsceneModel>());
    }
}

bool PlayCutscene::IsFulfilled() const {
    return ComponentModel()->StateValue() == CaseComponentState::Completed;
}

void AttributeReward::Describe(Fields& fields) {
    fields.Add("Amounts", _amounts).Key(kVerb).Required();
}

void AttributeReward::Activate() {
    using enum CurrencyType;
    // Makes one entry from the authored amount: 50 authored for `Soft` gives `{Soft, 50}`. The
    // three energy consumables below bypass it and stay at 0 whatever is authored.
    const auto line = [this](CurrencyType currency) { return TransactionItemVO{currency, _amounts[currency]}; };
    _newRewardPopupSignal->Dispatch(
        std::make_shared<RewardData>(std::vector<TransactionItemVO>{line(Energy),
                                                                    line(Hard),
                                                                    line(Soft),
                                                                    line(Stars),
                                                                    line(Xp),
                                                                    {EnergyConsumableSmall, 0},
                                                                    {EnergyConsumableMedium, 0},
                                                                    {EnergyConsumableLarge, 0},
                                                                    line(BoosterHints),
                                                                    line(BoosterMultiplier),
                                                                    line(BoosterSlowdown)}));
    // Passes at once, so the states that follow do not wait for the popups to be closed.
    ReportIfFulfilled();
}

void NotifyAdditionalInvestigationCompletionState::Activate() {
    _additionalInvestigationCompletedSignal->Dispatch();
    ReportIfFulfilled();
}

void AddConsumablesToTracker::Activate() {
    if (!IsFulfilled()) {
        _addConsumablesToTrackerSignal->Dispatch();
    }
    // Reads the flag again after the dispatch, so a listener that sets it during the dispatch lets
    // the step pass here.
    ReportIfFulfilled();
}

bool AddConsumablesToTracker::IsFulfilled() const {
    return _caseModel->FulfilledCaseTrackerConsumables.GetValue();
}

void RateThisAppAction::Activate() {
    Log::Info("===== Unlock new case = Activate() Rate this App ");
    ReportIfFulfilled();
}

}  // namespace tarnwick
