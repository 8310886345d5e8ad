/*
 * Hands the player's profile and inventory to the player service and reports how the save went.
 * The commands share `Save` and differ in the targets they ask for and in what their hooks do with
 * the outcome. The service answers through a promise, so a command stays retained until the
 * success or failure handler ends it.
 */
#include "profile/saving/save_profile_commands.h"

#include "config/build_info.h"
#include "engine/log.h"
#include "frame/logging/abstract_logger.h"
#include "profile/player_model.h"
#include "profile/player_service_interface.h"

namespace tarnwick {

void BaseSavePlayerProfileCommand::Save(SaveInfo saveInfo) {
    const auto& profile = _playerModel->GetPlayerProfile();
    // This returns before `Retain`, so the command ends normally and neither hook runs.
    if (!profile) {
        _logger->LogDebug("SavePlayerProfileRequest is null so ignore");
        return;
    }
    Retain();
    // The request gets a clone because the game may go on changing the live profile while the save
    // is under way.
    const SavePlayerProfileRequest request{.Profile = profile->Clone(),
                                           .Items = _playerModel->GetInventoryModel()->InventoryEntries,
                                           .SaveLocally = saveInfo.SaveLocally,
                                           .SaveWithBackend = saveInfo.SaveRemotely};
    _playerService->SavePlayerProfile(request)
        .Then(this,
              [this](const SavePlayerProfileResponse&) {
                  // The hook comes before `Release`, so its signals go out while the command still
                  // holds its sequence.
                  OnSavePlayerProfileSucceeded();
                  Release();
              })
        .Fail(this, [this](const Error& error) {
            // Stored before the hook is called, because the fire-and-forget command dispatches
            // `_problem` from there.
            _problem = SaveProblemOf(error);
            OnSavePlayerProfileFailed(MessageOf(error));
            Fail();
        });
}

void SavePlayerProfileFireAndForgetCommand::Execute() {
    Log::Info("[SAVE] SavePlayerProfileFireAndForgetCommand::Execute()");
    Save(*_saveInfo);
}

void SavePlayerProfileFireAndForgetCommand::OnSavePlayerProfileSucceeded() {
    _logger->LogDebug("OnSavePlayerProfileSucceeded");
    // Only a save that included the backend restarts the automatic backend countdown. A save on
    // the device alone leaves it running, so frequent local saves cannot keep putting the backend
    // save off.
    if (_saveInfo->SaveRemotely) {
        _resetPlayerSaveBackendTimerSignal->Dispatch();
    }
    _savePlayerProfileSucceededSignal->Dispatch();
}

void SavePlayerProfileFireAndForgetCommand::OnSavePlayerProfileFailed(const std::string& message) {
    _logger->LogError("OnSavePlayerProfileFailed with message: {0}", message);
    _savePlayerProfileFailedSignal->Dispatch(_problem);
}

void SavePlayerProfileWaitForBackendCommand::Execute() {
    _logger->LogDebug("Try to get to save locally and then with the backend");
    Save({.SaveLocally = true, .SaveRemotely = true});
}

void SavePlayerProfileWaitForBackendCommand::OnSavePlayerProfileSucceeded() {
    _logger->LogDebug("OnSavePlayerProfileSucceeded with locally and with the backend");
}

void SavePlayerProfileWaitForBackendCommand::OnSavePlayerProfileFailed(const std::string& message) {
    _logger->LogError("OnSavePlayerProfileFailed with message: {0}", message);
    _savePlayerProfileOnPendrelFailedSignal->Dispatch();
}

void SavePlayerProfileWithBackendCommand::Execute() {
    _logger->LogDebug("Try to get to save only with the backend");
    // With backend communication off, `Save` is not called: nothing is retained, and no failure
    // signal goes out.
    if (BuildInfo::BackendCommunicationEnabled()) {
        Save({.SaveLocally = false, .SaveRemotely = true});
    } else {
        _logger->LogDebug("savePlayerProfileRequest is null or backend is enabled [False]");
    }
}

void SavePlayerProfileWithBackendCommand::OnSavePlayerProfileSucceeded() {
    _logger->LogDebug("OnSavePlayerProfileSucceeded with the backend");
}

void SavePlayerProfileWithBackendCommand::OnSavePlayerProfileFailed(const std::string& message) {
    _logger->LogError("OnSavePlayerProfileFailed with the bakcend with message: {0}", message);
    _savePlayerProfileOnPendrelFailedSignal->Dispatch();
}

}  // namespace tarnwick
