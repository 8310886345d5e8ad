/*
 * Serialises a case model's progress, encodes it and puts it into the inventory under the case's
 * number and id. Storing the details always stores the summary too, so that the two texts come
 * from the same state of the model.
 */
#include "case/lifecycle/case_documents.h"

#include "case/model/case_model_interface.h"
#include "case/model/case_save_data.h"
#include "profile/inventory_model.h"
#include "profile/player_progression_service.h"

namespace tarnwick {

void StoreCaseSummary(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory) {
    if (caseModel.UnreadableProgress) {
        return;
    }
    inventory.SetProgressionForCase(caseModel.VO().CaseNumber, caseModel.VO().Id,
                                    codec.Write(caseModel.CopyToSaveData().Serialize()));
}

void StoreCaseDocuments(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory) {
    // Checked here as well, because the return inside `StoreCaseSummary` would not keep the
    // details from being written.
    if (caseModel.UnreadableProgress) {
        return;
    }
    StoreCaseSummary(caseModel, codec, inventory);
    inventory.SetProgressionDetailForCase(caseModel.VO().CaseNumber, caseModel.VO().Id,
                                          codec.Write(caseModel.CopyDetailsToSaveData().Serialize()));
}

}  // namespace tarnwick
