/*
 * Carries out the paid actions on a suspect and the arrest that ends the case. Interrogation and
 * accusation share one payment step and change no model if it fails. An accusation ends in a
 * signal with the verdict, while the arrest is a separate command. The models' states record how
 * far things have come, which lets an interrupted trial be picked up later.
 */
#include "investigation/suspects/suspect_commands.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "investigation/suspects/suspect_signals.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

using enum CaseComponentState;

bool PaidSuspectCommand::TryPay(const ICosting& definition, const std::string& purpose) {
    const auto cost = definition.GetCostVO();
    if (!_currencyService->CanAfford(*cost)) {
        return false;
    }
    _currencyService->Spend(*cost, true);
    // Spending is reported as a negative amount, so a price of 3 is sent as -3. The clamp keeps a
    // negative price from appearing as income.
    _analyticsKVXInAppCurrencySignal->Dispatch({CurrencyType::Stars, -std::max(0, cost->AmountOf(CurrencyType::Stars)),
                                                CurrencyAcquisitionType::Use, purpose});
    return true;
}

void BeginSuspectInterogationCommand::Execute() {
    const auto interrogation = _suspect->CurrentInterrogationCutscene();
    if (!interrogation) {
        return;
    }
    const bool isRepeat = interrogation->StateValue() == Ready;
    // The order of the test matters: a repeat skips `TryPay` and so is never charged.
    if (!isRepeat && !TryPay(interrogation->VO(), "interrogation")) {
        return;
    }
    // Without stars in flight there is no animation to wait for, so the cutscene is requested at
    // once.
    if (isRepeat || interrogation->VO().GetCostVO()->AmountOf(CurrencyType::Stars) == 0) {
        OnCurrencyAnimationComplete();
    } else {
        // Keeps the command alive until the signal arrives. The callback releases it.
        Retain();
        _currencyAnimationCompleteSignal->AddOnce(this, &BeginSuspectInterogationCommand::OnCurrencyAnimationComplete);
    }
}

void BeginSuspectInterogationCommand::OnCurrencyAnimationComplete() {
    // The suspect's model only records the payment; the story follows the case's model of the same cutscene.
    const auto interrogation = _suspect->CurrentInterrogationCutscene();
    if (const auto cutscene = _caseModel->GetCaseComponentModelForVO(interrogation->VO())) {
        _cutsceneService->RequestCutscene(cutscene->As<ICutsceneModel>());
    }
    // Makes the next run count as a repeat, which is free.
    interrogation->State.SetValue(Ready);
    Release();
}

void AccuseSuspectCommand::Execute() {
    if (!TryPay(_suspect->VO(), "accusation")) {
        return;
    }
    _suspect->State.SetValue(Completed);
    // Guilt requires every trait of the case, so a suspect who lacks one of them is innocent.
    const bool isGuilty = _suspect->HasAllTraits(_caseModel->GetTraitModels());
    if (isGuilty) {
        // With the culprit found, completing everyone leaves no card offering an accusation.
        for (const auto& suspect : _caseModel->GetSuspectModels()) {
            suspect->State.SetValue(Completed);
        }
    }
    _suspectAccusationCompleteSignal->Dispatch(isGuilty, _suspect.Shared());
}

void SuspectTrialCompleteCommand::Execute() {
    // Set before the state, so that whoever reacts to the case's completion already finds the
    // culprit arrested.
    _caseModel->IsCulpritArrested.SetValue(true);
    _caseModel->State.SetValue(Completed);
}

void ResumePendingAccusationCommand::Execute() {
    const auto culprit = _caseModel->GetCulprit();
    // A completed culprit without an arrest means that the accusation was right but the trial
    // never finished. The arrest flag keeps a solved case from being resumed.
    if (culprit && culprit->StateValue() == Completed && !_caseModel->IsCulpritArrested.GetValue()) {
        _gameModel->SetActiveMainMenuSection(MainMenuSectionEnum::Suspects);
        _suspectTrialCompleteSignal->Dispatch(culprit);
    }
}

}  // namespace tarnwick
