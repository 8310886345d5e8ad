/*
 * Fills the shared player model in two commands, first with the saved account and then with the
 * profile and inventory, through asynchronous requests. The profile command loads directly, or
 * takes a guest with a social login through a longer path: load the guest, ask whether the social
 * account exists, move the guest if it does not, then load again. Handlers pass control along that
 * path, and flags on the player model mark the stage while requests run. The command ends by
 * releasing on success, or by announcing the failure and then stopping.
 */
#include "profile/initialize_player_commands.h"

#include "backend/player/backend_request_strategy.h"
#include "engine/log.h"
#include "frame/logging/abstract_logger.h"
#include "profile/player_model.h"
#include "profile/player_service_interface.h"
#include "profile/profile_signals.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {

void InitializePlayerAccountCommand::Execute() {
    ReleaseAfter(_playerAccountDataStrategy->InitializePlayerAccount().Then(
        this, [this](const std::shared_ptr<PlayerAccount>& account) { _playerModel->SetPlayerAccount(account); }));
}

void InitializePlayerProfileCommand::Execute() {
    // Keeps the command going while the requests run. It must be matched on each path by Release,
    // or by Stop after a failure.
    Retain();
    const auto& account = _playerModel->GetPlayerAccount();
    // A missing account counts as a guest. The test is made once: after a move the handlers call
    // the loading method directly, so the guest path is not entered a second time.
    if ((!account || account->IsGuest()) && _playerModel->LoggedInToFacebook()) {
        InitializeWithGuestAccountForMigrate();
    } else {
        InitializeWithGuestOrFacebookAccount(false);
    }
}

void InitializePlayerProfileCommand::InitializeWithGuestOrFacebookAccount(bool migration) {
    _logger->LogDebug("InitializeWithGuestOrFacebookAccount");
    // Release is chained after the handler that fills the model, so the command does not end with
    // the model half filled. The flag is captured by value because this method returns before the
    // answer arrives.
    _playerService->InitializePlayerProfile()
        .Then(this,
              [this, migration](const InitPlayerProfileResponse& response) {
                  OnInitializePlayerProfileSucceeded(response, migration);
              })
        .Then(this, &InitializePlayerProfileCommand::Release)
        .Fail(this, &InitializePlayerProfileCommand::OnInitializePlayerProfileFailed);
}

void InitializePlayerProfileCommand::OnInitializePlayerProfileSucceeded(const InitPlayerProfileResponse& response,
                                                                        bool /*migration*/) {
    // Raised by a successful move for the length of the load that follows. The failure handler
    // clears it too, so it does not outlast that load.
    _playerModel->GuestAccountForMigrate = false;
    // Left set, it would make the next case that is closed throw its unsaved progress away.
    _playerModel->IsCrossDeviceDetected = false;
    _playerModel->SetPlayerAccount(response.Account);
    _playerModel->SetPlayerProfile(response.Profile);
    // Replaces only the list of entries; the set of ids still to be saved belongs to the same
    // inventory model and is left as it is.
    _playerModel->GetInventoryModel()->InventoryEntries = response.Inventory;
    // Nobody waits for this save. The model already holds the account, so a failed write is logged
    // and the command still succeeds.
    if (response.Account) {
        _playerAccountDataStrategy->SavePlayerAccount(response.Account).Fail(this, [this](const Error& error) {
            _logger->LogError("The player account could not be saved: {0}", MessageOf(error));
        });
    }
}

void InitializePlayerProfileCommand::OnInitializePlayerProfileFailed(const Error& error) {
    _logger->LogError("OnInitializePlayerProfileFailed: {0}", MessageOf(error));
    _playerModel->GuestAccountForMigrate = false;
    AnnounceFailure(error);
}

void InitializePlayerProfileCommand::InitializeWithGuestAccountForMigrate() {
    _logger->LogDebug("InitializeWithGuestAccountForMigrate");
    // Must be up before the request starts, and marks that the guest's own data is being loaded.
    // Both handlers lower it first or before announcing the failure.
    _playerModel->InitGuestAccount = true;
    _playerService->InitializePlayerProfileWithGuestAccount()
        .Then(this, &InitializePlayerProfileCommand::OnInitializeWithGuestAccountForMigrateSucceeded)
        .Fail(this, &InitializePlayerProfileCommand::OnInitializeWithGuestAccountForMigrateFailed);
}

void InitializePlayerProfileCommand::OnInitializeWithGuestAccountForMigrateSucceeded(
    const InitPlayerProfileResponse& response) {
    _playerModel->InitGuestAccount = false;
    // Migrating deletes the guest's files, which must not be the only copy of any progress.
    if (response.StatusCode == InitPlayerResponseStatusCode::Local) {
        OnGuestProgressOnlyOnDevice(response);
        return;
    }
    _logger->LogDebug("OnInitializeWithGuestAccountForMigrateSucceeded");
    // The answer decides between moving the guest and loading the existing social account. A
    // failure shares the handler of a failed move, since nothing has been moved or deleted yet in
    // either case.
    _pendrelBackendRequestStrategy
        ->RequestRecord(FacebookAccountExistRequest{SocialAccount()},
                        &PendrelBackendResponse::FacebookAccountExistResponse)
        .Then(this, &InitializePlayerProfileCommand::OnFacebookAccountExistForMigrateSucceeded)
        .Fail(this, &InitializePlayerProfileCommand::OnMigratePlayerAccountFailed);
}

void InitializePlayerProfileCommand::OnGuestProgressOnlyOnDevice(const InitPlayerProfileResponse& response) {
    _logger->LogInfo("The guest's progress has not reached the backend, so the guest plays on with it");
    // The qualified name skips any override in a derived class, so just the filling done here
    // takes place. Release has to follow by hand, because this path does not go through the chain
    // that releases.
    InitializePlayerProfileCommand::OnInitializePlayerProfileSucceeded(response, false);
    Release();
}

void InitializePlayerProfileCommand::OnInitializeWithGuestAccountForMigrateFailed(const Error& error) {
    _logger->LogError("OnInitializeWithGuestAccountForMigrateFailed");
    _playerModel->InitGuestAccount = false;
    AnnounceFailure(error);
}

void InitializePlayerProfileCommand::OnFacebookAccountExistForMigrateSucceeded(
    const FacebookAccountExistResponse& response) {
    if (!response.Exist) {
        _logger->LogDebug("OnFacebookAccountExistForMigrateSucceeded - Facebook Account Does Not Exist !");
        MigratePlayerAccount();
        return;
    }
    _logger->LogDebug("OnFacebookAccountExistForMigrateSucceeded - Facebook Account Exist !");
    // The guest's data leaves the model before the social account is loaded. The new inventory
    // model also empties the set of ids to save: a guest's change to case 2 would otherwise leave
    // id 4 marked in the other account's inventory. The guest's files are not deleted here.
    _playerModel->SetPlayerAccount(nullptr);
    _playerModel->SetInventoryModel(std::make_shared<InventoryModel>());
    _playerModel->SetPlayerProfile(nullptr);
    InitializeWithGuestOrFacebookAccount(false);
}

void InitializePlayerProfileCommand::MigratePlayerAccount() {
    _logger->LogDebug("MigratePlayerAccount");
    _pendrelBackendRequestStrategy
        ->RequestRecord(DefaultMigratePlayerAccountRequest{SocialAccount()},
                        &PendrelBackendResponse::MigratePlayerAccountResponse)
        .Then(this, &InitializePlayerProfileCommand::OnMigratePlayerAccountSucceeded)
        .Fail(this, &InitializePlayerProfileCommand::OnMigratePlayerAccountFailed);
}

void InitializePlayerProfileCommand::OnMigratePlayerAccountSucceeded() {
    _logger->LogDebug("OnMigratePlayerAccountSucceeded");
    try {
        // Runs only after the backend has confirmed the move, as the files may be needed until
        // then. The keys come from the guest's device identifier rather than from the current
        // player id.
        SaveFolder::Delete(PlayerKeys(_playerModel->GuestDeviceIdentifier()));
    } catch (const std::system_error& error) {
        // The account has moved all the same.
        _logger->LogWarn("The guest's save files stay: {0}", error.what());
    }
    // Has to be set before the load begins, and is cleared by whichever handler ends that load.
    _playerModel->GuestAccountForMigrate = true;
    InitializeWithGuestOrFacebookAccount(true);
}

void InitializePlayerProfileCommand::OnMigratePlayerAccountFailed(const Error& error) {
    _logger->LogError("OnMigratePlayerAccountFailed: {0}", MessageOf(error));
    AnnounceFailure(error);
}

// Both the existence check and the move build their request here, so they name the account by the
// same token and platform.
SocialAccountRequest InitializePlayerProfileCommand::SocialAccount() const {
    return {_playerModel->FacebookAccessToken, _playerService->Platform()};
}

void InitializePlayerProfileCommand::AnnounceFailure(const Error& error) {
    // Listeners hear of the problem before the command ends. Stop is virtual, so a derived command
    // may end in another way than Fail.
    _initializePlayerProfileFailedSignal->Dispatch(SaveProblemOf(error));
    Stop(error);
}

}  // namespace tarnwick
