#pragma once

namespace tarnwick {

class ICaseComponentModel;
class ICaseModel;
class InventoryModel;
class PlayerProgressionService;

// What the cheats that open cases share.

/// A component that nobody knows of yet becomes available; one further along keeps its state.
void OpenIfLocked(ICaseComponentModel& component);
/// Puts the case's progress into the inventory, for the next save. A progress that cannot be encoded is skipped and
/// logged.
void StoreProgression(const ICaseModel& caseModel, const PlayerProgressionService& codec, InventoryModel& inventory);

}  // namespace tarnwick
