#pragma once

namespace tarnwick {

class ICaseModel;
class InventoryModel;
class PlayerProgressionService;

// These put a case's progress into the inventory; the next save takes it from there. A case whose stored progress
// could not be read stores nothing, so that its texts stay as they were.

/// The summary alone, which a closed case has too.
void StoreCaseSummary(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory);
/// The summary and the details. The case must be open.
void StoreCaseDocuments(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory);

}  // namespace tarnwick
