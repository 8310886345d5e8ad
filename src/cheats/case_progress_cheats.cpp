/*
 * Helpers that change or store case progress for the cheats without setting back what the player
 * has already reached.
 */
#include "cheats/case_progress_cheats.h"

#include "case/definitions/case_component_vo.h"
#include "case/lifecycle/case_documents.h"
#include "case/model/case_model_interface.h"
#include "engine/log.h"

namespace tarnwick {

void OpenIfLocked(ICaseComponentModel& component) {
    if (component.StateValue() == CaseComponentState::Unknown) {
        component.State.SetValue(CaseComponentState::Available);
    }
}

void StoreProgression(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory) {
    // A cheat carries on when storing fails. Only exceptions derived from `std::exception` are
    // caught; others still reach the caller.
    try {
        StoreCaseSummary(caseModel, codec, inventory);
    } catch (const std::exception& error) {
        Log::Warning("The progress of case {} was not stored: {}", caseModel.VO().Id, error.what());
    }
}

}  // namespace tarnwick
