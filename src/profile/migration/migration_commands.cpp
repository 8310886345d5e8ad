/*
 * Upgrades the current player's save files in steps, and separately brings the loaded profile to
 * the template's version. A start signal sets the steps going and an end signal releases the
 * waiting command. Each step reads its files, decides whether they need work and then migrates
 * them.
 */
#include "profile/migration/migration_commands.h"

#include "frame/logging/abstract_logger.h"
#include "frame/time/time_utils.h"
#include "profile/migration/saved_player_profile.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_progression_service.h"
#include "profile/storage/disk_providers.h"

namespace tarnwick {

void MigratePlayerProfileCommand::Execute() {
    // Listening must begin before the dispatch, or an end signal sent during it would be missed.
    ReleaseOn(*_endSignal);
    _startSignal->Dispatch();
}

void BasePlayerProfileMigrationStepCommand::Execute() {
    // Has to come first, as the test and the migration both use what it reads.
    Premigration();
    if (MigrationNeeded()) {
        Migrate();
    }
}

void BasePlayerProfileMigrationStepCommand::Premigration() {
    _profile = _diskProvider->Read<SavedPlayerProfile>(PlayerKeys(_playerModel->PlayerId()).Profile);
}

bool BasePlayerProfileMigrationStepCommand::MigrationNeeded() const {
    // A step of version 2 takes a profile of version 1 but not one of version 2. Without a profile
    // there is nothing to do.
    return _profile && _profile->Properties.Version < GetVersion();
}

void PlayerProgressionFormattingMigrationStepCommand::Premigration() {
    BasePlayerProfileMigrationStepCommand::Premigration();
    _inventory = _diskProvider->Read<InventoryModel>(PlayerKeys(_playerModel->PlayerId()).Inventory);
}

void PlayerProgressionFormattingMigrationStepCommand::Migrate() {
    // The save date moves only if the upgrade reports something, but both files are written either
    // way. MigrationNeeded has ensured that neither pointer is null.
    if (!_playerProgressionService->UpgradeFormat(_inventory->InventoryEntries, _profile->Properties).empty()) {
        _profile->Properties.LastSaveDate = TimeUtils::GetCurrentEpochTime();
    }
    const PlayerKeys keys(_playerModel->PlayerId());
    // The profile goes last: it must not name the new format before the entries have it.
    _diskProvider->Write(
        {IDiskProvider::FileOf(keys.Inventory, *_inventory), IDiskProvider::FileOf(keys.Profile, *_profile)});
}

void HandleSaveVersion::Execute() {
    if (!_playerModel->GetPlayerProfile()) {
        return;
    }
    PlayerProfileProperties& properties = _playerModel->Properties();
    _logger->LogInfo("Current Save player profile version {0}", properties.Version);

    // The first version's tutorial ended at this step.
    if (properties.Version <= 1 && properties.LastCompletedTutorialStep == TutorialSteps::EnterCase2) {
        properties.LastCompletedTutorialStep = TutorialSteps::Completed;
    }

    const auto& profileTemplate = _playerProfileTemplateModel->Profile;
    // Comes after the tutorial correction, which needs the old version number. Any difference
    // counts, so a lower template version is taken over too.
    if (profileTemplate && profileTemplate->Properties.Version != properties.Version) {
        properties.Version = profileTemplate->Properties.Version;
        _logger->LogInfo("Save player profile has been updated to version {0}", properties.Version);
    }
}

}  // namespace tarnwick
