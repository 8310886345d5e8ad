/*
 * Removes the active tasks that ask for buying a consumable, marks the case's tracker consumables
 * as fulfilled, and then stores and saves the case.
 */
#include "economy/energy/consumables.h"

#include "case/case_signals.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {

void AddOrUpdateTrackerConsumablesCommand::Execute() {
    for (const auto& task : GameModel::Tasks(_gameModel->ActiveTasks())) {
        if (task->TaskType == TaskType::BuyConsumable) {
            _removeActiveTaskSignal->Dispatch(task);
        }
    }
    _caseModel->FulfilledCaseTrackerConsumables.SetValue(true);
    // Taken after the flag is set, and before the save is requested, so that the save finds the
    // new summary.
    StoreCaseSummary(*_caseModel, *_playerProgressionService, *_playerModel->GetInventoryModel());
    _requestSaveSignal->Dispatch();
}

}  // namespace tarnwick
