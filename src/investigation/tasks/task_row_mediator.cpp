/*
 * Connects a task row to the rest of the program. A click on the row's button registers a star
 * flight if stars are to be spent at once, then dispatches the task for processing, and the
 * seconds pulse keeps a running analysis up to date. ImmediateStarCost decides whether there is a
 * flight, and the extended mediator overrides it for tasks that refer to a case.
 */
#include "investigation/tasks/task_row.h"

#include "economy/flights/currency_animation_service.h"
#include "engine/ui/button.h"
#include "frame/services/runners.h"
#include "investigation/tasks/task_subject.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

void TaskListElementMediator::PostConstruct() {
    // The view's render methods read LocalizationManager, so it is set before Init.
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
}

void TaskListElementMediator::OnRegister() {
    _view->taskActionButton->OnClick.Add(this, &TaskListElementMediator::OnActionButtonClicked);
    _timeDispatcher->SecondsPulse().Add(this, &TaskListElementMediator::OnSecondsPulse);
}

std::optional<int> TaskListElementMediator::ImmediateStarCost(const TaskModel& task) const {
    int stars = 0;
    if (const auto chapter = SubjectOf<IChapterModel>(task)) {
        stars = StarCostOf(chapter->VO());
    } else if (const auto suspect = SubjectOf<ISuspectModel>(task); suspect && suspect->TraitModels().empty()) {
        // Repeating a paid interrogation spends nothing, so its flight would never end.
        const auto interrogation = suspect->CurrentInterrogationCutscene();
        if (interrogation && interrogation->StateValue() == CaseComponentState::Available) {
            stars = StarCostOf(interrogation->VO());
        }
    }
    // A chapter that costs 2 stars gives 2, while a free one gives nullopt and so no flight.
    return stars > 0 ? std::optional(stars) : std::nullopt;
}

void TaskListElementMediator::OnActionButtonClicked() {
    const auto task = _view->Task();
    if (const auto stars = ImmediateStarCost(*task)) {
        // Registered before the dispatch, so that the flight is already known when the task is
        // processed.
        _currencyAnimationService->RegisterForTransaction(*stars, CurrencyType::Stars, TransactionType::Debit,
                                                          GetTransform().Position());
    }
    _processTaskSignal->Dispatch(task);
}

void TaskListElementMediator::OnSecondsPulse() {
    if (IsActiveAndEnabled()) {
        _view->UpdateAnalysis();
    }
}

std::optional<int> TaskListElementExtendedMediator::ImmediateStarCost(const TaskModel& task) const {
    const auto nextCase = SubjectOf<ICaseModel>(task);
    // A free case gives an optional that holds 0, which still counts as set in
    // OnActionButtonClicked.
    return nextCase ? std::optional(StarCostOf(nextCase->VO())) : std::nullopt;
}

}  // namespace tarnwick
