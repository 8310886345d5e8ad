/*
 * Feeds the laboratory section and decides which clue it opens on. The list mediator filters the
 * case's clues into the list view's data, and the view turns that data into cards. The section
 * mediator reads the same data when its section becomes active, so the list has to be filled by
 * then for a clue to be chosen. The choice leaves through the select signal, or the no-clue dialog
 * is launched instead. A selected task of the right type uses the same select signal.
 */
#include "investigation/laboratory/laboratory_section.h"

#include <algorithm>
#include <string>

#include "case/definitions/time_gate_vo.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "case/tasks/task_model.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/reflect/fields.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/views/screen_targets.h"
#include "investigation/case_screen/card_list.h"
#include "investigation/laboratory/laboratory_card.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

using LaboratoryClues = ModelList<ILaboratoryClueModel>;

void LaboratoryListView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("laboratoryListLayoutGroup", laboratoryListLayoutGroup);
    fields.Add("laboratoryListElementViewPrefab", laboratoryListElementViewPrefab);
}

void LaboratoryListView::RefreshView() {
    if (const auto clues = Data().As<LaboratoryClues>()) {
        ShowCards(LaboratoryListElementViews, *clues, laboratoryListElementViewPrefab,
                  laboratoryListLayoutGroup->Object());
    }
}

void LaboratoryListMediator::OnRegister() {
    ScreenTargets::Current().Register("Laboratory.List", Object());
    RefreshOnDiscovery(_caseModel->LaboratoryClueStateChangedSignal);
}

AnyPtr LaboratoryListMediator::GetData() {
    return ListOf(_caseModel->GetLaboratoryClueModels(), [](const ILaboratoryClueModel& clue) {
        // A known clue whose gate time is zero gets no card, and so can't be picked when the
        // section opens either.
        return IsKnown(clue) && clue.VO().GetTimeGateVO()->TimeInSeconds() != 0;
    });
}

void LaboratoryListMediator::RefreshData() {
    // Target names go by position, so they are given after the base refresh: the first card is
    // "Laboratory.Card0", the next "Laboratory.Card1".
    AbstractListViewMediator::RefreshData();
    for (std::size_t index = 0; index < _view->LaboratoryListElementViews.size(); ++index) {
        _view->LaboratoryListElementViews[index]->RegisterTargets("Laboratory.Card" + std::to_string(index));
    }
}

void LaboratorySectionView::Describe(Fields& fields) {
    MainMenuSectionView::Describe(fields);
    fields.Add("laboratoryListView", laboratoryListView);
}

void LaboratorySectionMediator::OnRegister() {
    MainMenuSectionMediator::OnRegister();
    _selectTaskSignal->Add(this, &LaboratorySectionMediator::OnSelectTask);
}

void LaboratorySectionMediator::OnActiveMainMenuSectionChanged(MainMenuSectionEnum section) {
    MainMenuSectionMediator::OnActiveMainMenuSectionChanged(section);
    // The handler also hears about changes to other sections.
    if (section != _view->mainMenuSection) {
        return;
    }
    const auto clues = _view->laboratoryListView->Data().As<LaboratoryClues>();
    // A missing list counts as an empty one. Past this point there is at least one clue, which
    // min_element needs because its result is dereferenced. The search runs backwards and keeps
    // the first minimum it meets, so for state values 2, 1, 1 the third clue wins, not the second.
    if (!clues || clues->empty()) {
        _launchLaboratoryDialogSignal->Dispatch(_gameConfigDatabase->TextConfig->AnalyseNoClueDialog);
        return;
    }
    // The least advanced clue, and of those the one that has waited longest.
    _selectLaboratoryClueSignal->Dispatch(
        *std::ranges::min_element(clues->rbegin(), clues->rend(), {}, &ILaboratoryClueModel::StateValue));
}

void LaboratorySectionMediator::OnSelectTask(const std::shared_ptr<TaskModel>& task) {
    if (task->TaskType == TaskType::InspectClue || task->TaskType == TaskType::AnalyzeClue) {
        _selectLaboratoryClueSignal->Dispatch(task->ReferenceObject->As<ILaboratoryClueModel>());
    }
}

}  // namespace tarnwick
