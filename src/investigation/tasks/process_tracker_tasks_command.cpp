/*
 * Carries out a task according to its type: it opens the matching card, begins an interrogation,
 * asks for a new chapter, or spends stars on a consumable or the next case. Buying a consumable is
 * done within `Execute`. The next case takes two steps, as `PayForNextCase` spends the stars and
 * `UnlockNextCase` changes the profile and leaves for the map once the currency animation is
 * complete.
 */
#include "investigation/tasks/process_tracker_tasks_command.h"

#include "case/case_signals.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/game_model.h"
#include "case/tasks/consumable_model.h"
#include "frame/time/time_utils.h"
#include "investigation/tasks/task_subject.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void ProcessTrackerTasksCommand::Execute() {
    switch (_task->TaskType) {
        case TaskType::TalkToSuspect: Interrogate(); break;
        case TaskType::UnlockNewChapter: _unlockNewChapterSignal->Dispatch(SubjectOf<IChapterModel>(*_task)); break;
        case TaskType::UnlockNewCase: PayForNextCase(); break;
        case TaskType::BuyConsumable: BuyConsumable(); break;
        // Any type not named above leads to its card.
        default: PointAtCard();
    }
}

void ProcessTrackerTasksCommand::PointAtCard() {
    _hideTrackerSignal->Dispatch();
    // The section is set before the task is selected, so that it is already the active one when
    // listeners bring up the card.
    _gameModel->SetActiveMainMenuSection(TaskTypeExtensions::GetMainMenuSection(_task->TaskType));
    _selectTaskSignal->Dispatch(_task.Shared());
}

void ProcessTrackerTasksCommand::Interrogate() {
    // A witness, who has no traits, has no card either.
    if (const auto suspect = SubjectOf<ISuspectModel>(*_task); suspect && suspect->TraitModels().empty()) {
        _beginSuspectInterogationSignal->Dispatch(suspect);
    } else {
        PointAtCard();
    }
}

void ProcessTrackerTasksCommand::PayForNextCase() {
    const auto nextCase = SubjectOf<ICaseModel>(*_task);
    if (!nextCase) {
        return;
    }
    const CaseVO& definition = nextCase->VO();
    if (!_currencyService->CanAfford(*definition.GetCostVO())) {
        return;
    }
    // Keeps the command alive until `UnlockNextCase` releases it. Both early returns come before
    // this, so they leave nothing to release.
    Retain();
    // Added before the spending starts, so that the end of the animation can't be missed.
    _currencyAnimationCompleteSignal->AddOnce(this, &ProcessTrackerTasksCommand::UnlockNextCase);
    _currencyService->Spend(*definition.GetCostVO(), true);
    // Spending is reported as a negative amount: a case that costs 3 stars gives -3.
    _analyticsKVXInAppCurrencySignal->Dispatch(
        {CurrencyType::Stars, -StarCostOf(definition), CurrencyAcquisitionType::Use, "unlock_case_" + definition.Id});
}

void ProcessTrackerTasksCommand::UnlockNextCase() {
    // Reached only through `PayForNextCase`, which has already turned away a task without a case.
    const auto nextCase = SubjectOf<ICaseModel>(*_task);
    const CaseVO& definition = nextCase->VO();
    PlayerProfileProperties& profile = _playerModel->Properties();
    _gameModel->SagaMapState = SagaMapState::GoToNextCase;
    if (_gameModel->IsCaseAvailable(definition.CaseNumber)) {
        profile.CaseGateLockCaseId = definition.Id;
    }
    profile.LastUnlockedCaseId = definition.Id;
    if (definition.HasGateLock) {
        profile.LastContentGateTimeStamp = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    }
    nextCase->State.SetValue(CaseComponentState::Available);
    _caseModel->IsNextCaseUnlocked.SetValue(true);
    // Comes after the state is set, so that the case is already available when its summary is
    // stored.
    StoreCaseSummary(*nextCase, *_playerProgressionService, *_playerModel->GetInventoryModel());

    // Dispatched once the profile's fields are all written, and before the screen changes to the
    // map.
    _savePlayerProfileFireAndForgetSignal->Dispatch();
    _hideTrackerSignal->Dispatch();
    _goToSagaMapSignal->Dispatch();
    Release();
}

void ProcessTrackerTasksCommand::BuyConsumable() {
    const auto consumable = _task->Consumable;
    if (!consumable) {
        return;
    }
    const int stars = StarCostOf(*consumable);
    // Nothing is spent or collected unless the stars suffice.
    if (!_currencyService->CanAfford(CurrencyType::Stars, stars, true)) {
        // The currency service has announced the missing stars with a popup.
        _popupManager->OnNoPopupLeft().AddOnce(this, [this] { _hideTrackerSignal->Dispatch(); });
        return;
    }
    _currencyService->Spend(CurrencyType::Stars, stars, true);
    _currencyService->Collect(consumable->ConsumableType(), 1, true);
    // The summary stored here is that of the current case, not of the next one as in
    // `UnlockNextCase`.
    StoreCaseSummary(*_caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    _requestSaveSignal->Dispatch();
    _addOrUpdateTrackerConsumablesSignal->Dispatch();
}

}  // namespace tarnwick
