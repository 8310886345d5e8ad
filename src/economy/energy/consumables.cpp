#include "economy/energy/consumables.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/case_save_data.h"
#include "case/model/game_model.h"
#include "case/tasks/task_model.h"
#include "profile/inventory_model.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"

namespace tarnwick {

void AddOrUpdateTrackerConsumablesCommand::Execute() {
    for (const auto& task : GameModel::Tasks(_gameModel->ActiveTasks())) {
        if (task->TaskType == TaskType::BuyConsumable) {
            _removeActiveTaskSignal->Dispatch(task);
        }
    }
    _caseModel->FulfilledCaseTrackerConsumables.SetValue(true);
    _playerModel->GetInventoryModel()->SetProgressionForCase(
        _caseModel->VO().CaseNumber, _caseModel->VO().Id,
        _playerProgressionService->Write(_caseModel->CopyToSaveData().Serialize()));
    _requestSaveSignal->Dispatch();
}

}  // namespace tarnwick
