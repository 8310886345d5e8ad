/*
 * Commands that reset a player at different depths, from the model in memory through the files on
 * the device to what the player service stores. The last two reset the account record first and
 * then hand the profile to the service.
 */
#include "profile/reset_player_commands.h"

#include "frame/logging/abstract_logger.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_service_interface.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {

void ResetPlayerAccountAndProfileCommand::Execute() {
    _playerModel->Reset();
}

void ResetPlayerAccountAndProfileOnDiskCommand::Execute() {
    // The model supplies the id that names the files, so they are deleted before it is emptied.
    SaveFolder::Delete(PlayerKeys(_playerModel->PlayerId()));
    _playerModel->Reset();
    _logger->LogDebug("Reset Account and Delete save files");
}

void ResetGuestPlayerCommand::Execute() {
    _playerAccountDataStrategy->ResetPlayerAccount();
    const OverwritePlayerProfileRequest request{.Profile = _playerProfileTemplateModel->CreateProfile()};
    if (const auto& current = _playerModel->GetPlayerProfile()) {
        // The fresh profile stays tied to the current account; without a current profile it keeps
        // the template's id.
        request.Profile->AccountId = current->AccountId;
    }
    ReleaseAfter(
        _playerService->OverwritePlayerProfile(request).Then(this, [this](const OverwritePlayerProfileResponse&) {
            _logger->LogDebug("Guest Account has been reset successfully !");
        }));
}

void ResetPlayerCommand::Execute() {
    _playerAccountDataStrategy->ResetPlayerAccount();
    ReleaseAfter(_playerService->ResetPlayerProfile());
}

}  // namespace tarnwick
