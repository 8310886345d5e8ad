/*
 * Takes a laboratory clue through its timed analysis: starting it, skipping the wait for hard
 * currency, and collecting the result. Starting sets a timer under the clue's id and registers a
 * notification for it. Buying out forces that timer to complete, makes the clue `Ready` and
 * dispatches the collect signal itself. The clue's id ties it to its timer and its cost, so the
 * commands must all use the same one.
 */
#include "investigation/laboratory/analysis_commands.h"

#include "case/definitions/time_gate_vo.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/math/saturating.h"
#include "frame/native/local_notification_service_interface.h"
#include "investigation/laboratory/analysis_cost.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

void StartLaboratoryClueAnalysisCommand::Execute() {
    // The clue must hold its timer before that reports its start, which follows `TimerSet` within the same call.
    _timeService->TimerSet.Add(this, &StartLaboratoryClueAnalysisCommand::OnTimerSet);
    _clue->State.SetValue(CaseComponentState::Active);
    _timeService->SetDeltaTimer(_clue->VO().Id, _clue->VO().GetTimeGateVO()->TimeInSeconds());
}

void StartLaboratoryClueAnalysisCommand::OnTimerSet(const std::shared_ptr<TimerModel>& timer) {
    // A timer with another id is ignored and the listener stays; the matching one is stored and
    // ends the listening.
    if (timer->Id == _clue->VO().Id) {
        _clue->SetTimer(timer);
        _timeService->TimerSet.RemoveAll(this);
        _localNotificationService->RegisterTimerNotification(LocalNotifcationType::EVIDENCE_ANALYZED, timer->Id);
    }
}

void BuyoutTimerForLaboratoryClueCommand::Execute() {
    const int price = _clue->AnalysisCost();
    const bool isRunning = _timeService->GetTimer(_clue->VO().Id) != nullptr;
    // Without a running timer there is no wait left to buy, so neither of the first two branches
    // is taken and nothing is spent.
    if (isRunning && *_alreadyPaid) {
        CompleteAnalysis();
    } else if (isRunning && _currencyService->CanAfford(CurrencyType::Hard, price, true)) {
        Pay(price);
    } else {
        _currencyAnimationService->CleanupAnimData(price, CurrencyType::Hard, TransactionType::Debit);
    }
}

void BuyoutTimerForLaboratoryClueCommand::Pay(int price) {
    Retain();
    _currencyService->SetSkipCurrencyForCase(price, "skip_analysis_timer");
    _currencyService->Spend(CurrencyType::Hard, price, true);
    _localNotificationService->UnregisterNotification(LocalNotifcationType::EVIDENCE_ANALYZED);
    // The currency is spent at once, but the clue changes only when the animation reports its end.
    // The Retain above is matched by the Release in CompleteAnalysis.
    _currencyAnimationCompleteSignal->AddOnce(this, &BuyoutTimerForLaboratoryClueCommand::CompleteAnalysis);
    _analyticsKVXInAppCurrencySignal->Dispatch(
        {CurrencyType::Hard, -price, CurrencyAcquisitionType::Buy, "exam_speedup"});
    _achievementInstantAnalysisSignal->Dispatch();
}

void BuyoutTimerForLaboratoryClueCommand::CompleteAnalysis() {
    _caseModel->TimersSkipped = SaturatingAdd(_caseModel->TimersSkipped, 1);
    _timeService->ForceTimerCompletion(_clue->VO().Id);
    _clue->State.SetValue(CaseComponentState::Ready);
    _collectLaboratoryClueAnalysisSignal->Dispatch(_clue.Shared());
    Release();
}

void CollectLaboratoryClueAnalysisCommand::Execute() {
    ReleaseOn(*_hideDialogViewCompletedSignal);
    // A completed clue only has its cutscene requested; in another state its timer and cost are
    // collected, both under the clue's id.
    if (_clue->StateValue() == CaseComponentState::Completed) {
        _cutsceneService->RequestCutscene(_clue->ClueCompletedCutscene());
    } else {
        _collectTimerSignal->Dispatch(_clue->VO().Id);
        _costService->CollectAnalysisCost(_clue->VO().Id);
    }
}

}  // namespace tarnwick
