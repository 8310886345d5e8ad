/*
 * Completes each ready clue at the crime scene and makes the case's own model for the same VO
 * available.
 */
#include "investigation/laboratory/process_ready_clues_command.h"

#include "case/model/case_model_interface.h"
#include "profile/time_service_interface.h"

namespace tarnwick {

void ProcessReadyCluesCommand::Execute() {
    for (const auto& found : _caseModel->CurrentlySelectedCrimeScene->GetReadyClues()) {
        found->State.SetValue(CaseComponentState::Completed);
        const auto clue = _caseModel->GetCaseComponentModelForVO(found->VO());
        clue->State.SetValue(CaseComponentState::Available);
        if (const auto sample = clue->As<ILaboratoryClueModel>()) {
            // The timer is stored under the clue's id; removing it and clearing the model's
            // reference keeps the two in step.
            _timeService->RemoveTimer(sample->VO().Id);
            sample->SetTimer(nullptr);
        }
    }
}

}  // namespace tarnwick
