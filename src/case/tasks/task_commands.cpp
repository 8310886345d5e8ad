/*
 * Keeps the tracker's tasks in two places that have to agree: the live tasks in `GameModel`, and
 * the states by task id in the case's `ActiveTasksStates`. Adding and completing a task write the
 * state and ask for a save, while removing and clearing ask for none. The chapter command pays
 * first, then waits for the currency animation, and only then switches the chapter, the suspects
 * and the case.
 */
#include "case/tasks/task_commands.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "content/cached_asset_loader.h"
#include "frame/native/rate_this_app_service_interface.h"
#include "profile/currency_service_interface.h"
#include "profile/profile_signals.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

/// Its additional investigation is when the player is asked for a rating.
constexpr int kRatingCaseNumber = 2;

}  // namespace

void TaskCommand::SaveTaskState() {
    _caseModel->ActiveTasksStates[_task->Id] = _task->State;
    _requestSaveSignal->Dispatch();
}

void AddNewActiveTaskCommand::Execute() {
    // A task whose id is already live is neither replaced nor saved again, so its recorded state
    // stays as it is.
    if (!_gameModel->GetActiveTask(_task->Id)) {
        _gameModel->AddActiveTask(_task.Shared());
        SaveTaskState();
    }
}

void SetActiveTaskCompletedCommand::Execute() {
    _task->State = TaskState::Completed;
    SaveTaskState();
}

void RemoveActiveTaskCommand::Execute() {
    if (_gameModel->GetActiveTask(_task->Id)) {
        _gameModel->RemoveActiveTask(_task->Id);
        _caseModel->ActiveTasksStates.erase(_task->Id);
    }
}

void ClearActiveTasksCommand::Execute() {
    // Only the live tasks go; the entries in `ActiveTasksStates` stay.
    _gameModel->ClearActiveTasks();
}

void UnlockNewChapterCommand::Execute() {
    const ChapterVO& chapter = _newChapter->VO();
    const auto cost = chapter.GetCostVO();
    if (!_currencyService->CanAfford(*cost)) {
        return;
    }

    // Retained before either path below, because `BeginChapter` may run long after `Execute` has
    // returned, and it is what hands over the release.
    Retain();
    const int stars = cost->AmountOf(CurrencyType::Stars);
    if (stars == 0) {
        BeginChapter();
    } else {
        // Subscribed before `Spend`, so that a completion signal raised during the payment is not
        // missed. With a cost of 0 stars the chapter begins at once instead of waiting for this
        // signal.
        _currencyAnimationCompleteSignal->AddOnce(this, &UnlockNewChapterCommand::BeginChapter);
    }
    _currencyService->Spend(*cost, true);

    // Spending is reported as a negative amount: a chapter of 3 stars sends -3.
    _analyticsKVXInAppCurrencySignal->Dispatch(
        {CurrencyType::Stars, -std::max(stars, 0), CurrencyAcquisitionType::Use, "unlock_chapter_" + chapter.Id});
    if (chapter.IsAdditionalInvestigation && _caseModel->VO().CaseNumber == kRatingCaseNumber) {
        _rateThisAppService->ShowRateMePopup();
    }
}

void UnlockNewChapterCommand::BeginChapter() {
    _hideTrackerSignal->Dispatch();
    const auto finished = _caseModel->CurrentChapter();
    finished->State.SetValue(Completed);
    _analyticsCompleteCurrentChapterSignal->Dispatch(finished);
    _newChapter->State.SetValue(Active);
    ResetCurrentInterrogations();
    _caseModel->State.SetValue(Active);
    // The command stays alive until the new chapter's sprites have loaded.
    ReleaseAfter(CachedAssetLoader<Sprite>::Load(_newChapter->VO().GetLoadCachedSpritePayloads(), *_assetProvider));
}

// Finishes each suspect's current interrogation, then makes completed suspects available again for
// the new chapter. Suspects in another state keep it.
void UnlockNewChapterCommand::ResetCurrentInterrogations() {
    for (const auto& suspect : _caseModel->GetSuspectModels()) {
        if (const auto interrogation = suspect->CurrentInterrogationCutscene()) {
            interrogation->State.SetValue(Completed);
        }
        if (suspect->StateValue() == Completed) {
            suspect->State.SetValue(Available);
        }
    }
}

}  // namespace tarnwick
