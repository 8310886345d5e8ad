/*
 * Initializes, saves, overwrites and resets the player's profile on the device and with the
 * backend. Initialization loads the device's copy, signs in, and then adopts the backend's copy,
 * keeps the device's, or merges the two; if the backend is out of reach or its sign-in fails, the
 * device's copy is used. Saves are linked by shared state: `_needSyncWithBackend` tells whether an
 * upload is due, `_currentlySaving` whether one is running, and the model's
 * `InventoryEntriesToSave` which entries it must carry.
 */
#include "profile/player_service.h"

#include <fmt/format.h>

#include "backend/client/platform_name.h"
#include "backend/network/connection_utility.h"
#include "backend/player/backend_request_strategy.h"
#include "config/build_info.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/background_work.h"
#include "frame/logging/abstract_logger.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_progression_service.h"
#include "profile/profile_merge.h"
#include "profile/profile_signals.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {

using enum InitPlayerResponseStatusCode;

namespace {

/// The copies of one kind that the save folder keeps. One is made at every sign-in that replaces a copy; the newest
/// are those most likely to be missed.
constexpr std::size_t kKeptCopies = 3;

}  // namespace

Promise<InitPlayerProfileResponse> PlayerService::InitializePlayerProfile() {
    return _playerModel->LoggedInToFacebook() ? InitializePlayerProfileWithFacebookAccount()
                                              : InitializePlayerProfileWithGuestAccount();
}

Promise<InitPlayerProfileResponse> PlayerService::InitializePlayerProfileWithGuestAccount() {
    InitPlayerRequest request = CreateInitRequest();
    request.Identifier = _playerModel->GuestDeviceIdentifier();
    _logger->LogInfo("Initialize Player Profile Guest Account with Identifier: [{0}]",
                     MaskIdentifier(request.Identifier));
    return InitializePlayerProfile(request);
}

Promise<InitPlayerProfileResponse> PlayerService::InitializePlayerProfileWithFacebookAccount() {
    InitPlayerRequest request = CreateInitRequest();
    request.FacebookToken = _playerModel->FacebookAccessToken;
    _logger->LogInfo("Initialize Player Profile Facebook Account");
    return InitializePlayerProfile(request);
}

// A call during a running initialization gets the pending promise, and its own request is ignored.
Promise<InitPlayerProfileResponse> PlayerService::InitializePlayerProfile(const InitPlayerRequest& request) {
    if (_initializePlayerPromise) {
        return *_initializePlayerPromise;
    }
    // This handle outlives the member, which `FinishInitialization` empties, so the return below
    // works even if the steps settle at once.
    const InitPromise promise = _initializePlayerPromise.emplace();
    _localPlayerDataStrategy->InitializePlayerProfile(request)
        .Then(this,
              [this, request](const InitPlayerProfileResponse& local) {
                  OrContinueWith(local, [&] { InitializeWithBackend(request, local); });
              })
        .Fail(this, [this](const Error& error) { std::exchange(_initializePlayerPromise, {})->Reject(error); });
    return promise;
}

Promise<SavePlayerProfileResponse> PlayerService::SavePlayerProfile(const SavePlayerProfileRequest& request) {
    const SavePromise promise;
    if (request.SaveLocally) {
        // Raised before the write starts and lowered only when an upload begins, so a save whose
        // upload is refused stays due for a later request.
        _needSyncWithBackend = true;
        _localPlayerDataStrategy->SavePlayerProfile(request)
            .Then(this,
                  [this, request, promise](const SavePlayerProfileResponse& response) {
                      // Without `MustComplete` the caller is answered as soon as the device has
                      // the save. With it, a requested upload settles the promise instead; if no
                      // upload is requested, it resolves here, since nothing later would settle
                      // it.
                      if (!request.MustComplete || !request.SaveWithBackend) {
                          promise.Resolve(response);
                      }
                      if (request.SaveWithBackend) {
                          SavePlayerProfileWithBackend(request, promise);
                      }
                  })
            .Fail([promise](const Error& error) { promise.Reject(error); });
    } else if (_needSyncWithBackend) {
        SavePlayerProfileWithBackend(request, promise);
    } else {
        _logger->LogDebug("Nothing to synchrozise with backend.");
        promise.Resolve({});
    }
    return promise;
}

Promise<OverwritePlayerProfileResponse> PlayerService::OverwritePlayerProfile(
    const OverwritePlayerProfileRequest& request) {
    const Promise<OverwritePlayerProfileResponse> promise;
    _localPlayerDataStrategy->OverwritePlayerProfile(request)
        .Then(this,
              [this, request, promise](const OverwritePlayerProfileResponse& response) {
                  // The device is already overwritten at this point. If the backend can be
                  // reached, its outcome settles the promise; otherwise the device's response
                  // does.
                  if (CanReachBackend()) {
                      _pendrelBackendRequestStrategy
                          ->RequestRecord(request, &PendrelBackendResponse::OverwritePlayerProfileResponse)
                          .ForwardTo(promise);
                  } else {
                      promise.Resolve(response);
                  }
              })
        .Fail([promise](const Error& error) { promise.Reject(error); });
    return promise;
}

Promise<> PlayerService::ResetPlayerProfile() {
    if (_resetPlayerPromise) {
        return *_resetPlayerPromise;
    }
    const Promise<> promise = _resetPlayerPromise.emplace();
    const auto resetLocally = [this, promise] { _localPlayerDataStrategy->ResetPlayerProfile().ForwardTo(promise); };
    if (!BuildInfo::BackendCommunicationEnabled()) {
        resetLocally();
    } else if (_connectionUtility->TestConnection()) {
        _pendrelBackendRequestStrategy->Request({}).Finally(this, resetLocally);
    } else {
        _logger->LogError("Can't reset account without connection !");
        promise.Reject("Can't reset account without connection !");
    }
    return promise;
}

bool PlayerService::IsAuthorizedWithBackend() const {
    return _pendrelBackendRequestStrategy->IsAuthorizedWithBackend();
}

std::string PlayerService::Platform() const {
    return BackendPlatformName();
}

bool PlayerService::CanReachBackend() const {
    return BuildInfo::BackendCommunicationEnabled() && _connectionUtility->TestConnection();
}

InitPlayerRequest PlayerService::CreateInitRequest() const {
    return {.Platform = Platform(),
            .ApplicationId =
                BuildInfo::ServiceDataValueAsString(ServiceId::QuilloryGameGateway, ConfiguredItem::app, "AppId")};
}

// The fallback runs only while the initialization is pending. A step that finished it and then
// failed has already emptied the promise, and finishing again would dereference an empty optional.
void PlayerService::OrContinueWith(const InitPlayerProfileResponse& local, FunctionRef<void()> backendStep) {
    if (!Guarded("The backend's copy of the player cannot be used", backendStep) && _initializePlayerPromise) {
        ContinueUnmerged(local);
    }
}

void PlayerService::ContinueUnmerged(const InitPlayerProfileResponse& local) {
    // Nobody knows which entries the backend lacks. A later save without them would leave it with this profile over
    // stale entries, and that copy would win the next merge as a tie.
    MarkChanged(local.Inventory);
    FinishInitialization(local, Local);
}

// The ids go into a set, so marking an entry twice changes nothing. `SavePlayerProfileWithBackend`
// filters its items by this set.
void PlayerService::MarkChanged(const InventoryEntryList& entries) {
    for (const InventoryEntry& entry : entries) {
        _playerModel->GetInventoryModel()->InventoryEntriesToSave.insert(entry.Id);
    }
}

void PlayerService::InitializeWithBackend(const InitPlayerRequest& request, const InitPlayerProfileResponse& local) {
    _pendrelBackendRequestStrategy->SignOutUnless(request);
    if (!CanReachBackend()) {
        ContinueUnmerged(local);
        return;
    }
    _pendrelBackendRequestStrategy->SignIn(request)
        .Then(this,
              [this, local](const InitPlayerProfileResponse& remote) {
                  OrContinueWith(local, [&] { OnInitializePlayerOnPendrelSucceeded(local, remote); });
              })
        .Fail(this, [this, local](const Error&) { ContinueUnmerged(local); });
}

void PlayerService::OnInitializePlayerOnPendrelSucceeded(const InitPlayerProfileResponse& local,
                                                         const InitPlayerProfileResponse& remote) {
    LogCopies(local, remote);
    // Runs ahead of the choice below, so a copy from a newer version is kept whichever side wins.
    KeepNewerRemoteCopy(remote);

    // While a guest account waits to be migrated, the two account-type rules are skipped and the
    // comparisons after them decide.
    const bool accountTypesCount = !_playerModel->GuestAccountForMigrate;
    if (accountTypesCount && ProfileMerge::MustKeepRemote(local, remote)) {
        _logger->LogDebug(
            "Merge not authorized with remote facebook account contains progression and local guest account");
        Adopt(local, remote, false);
    } else if (accountTypesCount && ProfileMerge::MustKeepLocal(local, remote)) {
        _logger->LogDebug(
            "Merge not authorized with local facebook account contains progression and remote guest account");
        FinishInitialization(local, Local);
    } else if (ProfileMerge::IsAhead(remote, local)) {
        _logger->LogInfo("PendrelUnmerged");
        // True: the device's transactions are merged into the adopted copy, so the replacement
        // does not drop them.
        Adopt(local, remote, true);
    } else if (ProfileMerge::AreAlike(local, remote)) {
        // Copies that are alike need no upload: the device's data stays, and only the account is
        // taken from the backend.
        InitPlayerProfileResponse chosen = local;
        chosen.Account = remote.Account;
        FinishInitialization(std::move(chosen), PendrelMerged);
    } else {
        // A tie proves nothing: a gateway learns the standing to match from the uploads it receives.
        if (!ProfileMerge::IsAhead(local, remote)) {
            KeepRemoteCopy(remote);
        }
        MergePlayerProfileFromInitialization(local, remote);
    }
}

void PlayerService::LogCopies(const InitPlayerProfileResponse& local, const InitPlayerProfileResponse& remote) {
    const auto log = [this](const char* colour, const char* place, const char* xpLabel,
                            const InitPlayerProfileResponse& copy) {
        if (copy.Account) {
            _logger->LogInfoColour(colour, "{0} -- AccountId: {1} | Identifier: {2} | Type: {3}", place,
                                   copy.Account->AccountId, MaskIdentifier(copy.Account->Identifier),
                                   copy.Account->Type);
        }
        const PlayerProfileProperties& properties = copy.Profile->Properties;
        _logger->LogInfoColour(colour, "{0} -- {1}: {2} | LastDateSave: {3} | Inventory: {4}", place, xpLabel,
                               properties.Balance(CurrencyType::Xp), properties.LastSaveDate, copy.Inventory.size());
    };
    log("cyan", "Backend", "remoteXp", remote);
    log("olive", "Local", "localXp", local);
}

void PlayerService::Adopt(const InitPlayerProfileResponse& local, InitPlayerProfileResponse remote,
                          bool withPendingPurchases) {
    // Read from the save folder now, before the adopted copy is handed out and can replace the
    // files.
    const bool deviceCopyKept = KeepDeviceCopy(local);
    // A copy in an older format may hold more entries than one frame has time to re-encode.
    const auto adopted = std::make_shared<InitPlayerProfileResponse>(std::move(remote));
    // The worker and the continuation share ownership of the copy and the id list, so both live
    // until the last of them is done. The worker gets the formats by value and does not touch the
    // service.
    const auto upgraded = std::make_shared<std::vector<int>>();
    Engine::Get<BackgroundWork>()
        .Run([adopted, upgraded, formats = _playerProgressionService->ReadableFormats()] {
            *upgraded = formats.UpgradeFormat(adopted->Inventory, adopted->Profile->Properties);
        })
        .Then(this,
              [this, local, adopted, upgraded, withPendingPurchases, deviceCopyKept] {
                  // The next save tells the backend of the new format, so the re-encoded entries must travel with it.
                  _playerModel->GetInventoryModel()->InventoryEntriesToSave.insert(upgraded->begin(), upgraded->end());
                  // Comes after the upgrade, when the adopted profile's format name matches its
                  // re-encoded entries. It uses the service, so it belongs here and not in the
                  // background work.
                  if (withPendingPurchases) {
                      ProfileMerge::MergeTransactionsEntry(*adopted, local, *_playerProgressionService);
                  }
                  FinishInitialization(std::move(*adopted), PendrelUnmerged);
                  if (deviceCopyKept) {
                      _deviceCopyKeptSignal->Dispatch();
                  }
              })
        .Fail(this, [this, local](const Error& error) {
            // The upgrade may have stopped halfway, so the adopted copy is dropped as a whole and
            // the device's copy is used.
            _logger->LogError("The backend's copy of the player cannot be used: {0}", MessageOf(error));
            ContinueUnmerged(local);
        });
}

bool PlayerService::KeepDeviceCopy(const InitPlayerProfileResponse& local) {
    // Either sign is enough: XP 0 with one inventory entry counts as progress, while XP 0 with no
    // entries does not.
    const bool holdsProgress = local.Profile->Properties.Balance(CurrencyType::Xp) > 0 || !local.Inventory.empty();
    if (!holdsProgress) {
        return false;
    }
    const PlayerKeys keys(_playerModel->PlayerId());
    std::vector<SaveFile> files;
    // The profile is read first, so the last line can tell from the front file whether it was
    // found. With only the inventory in the folder, that file is still copied, but the method
    // returns false and no signal follows.
    for (const std::string& key : {keys.Profile, keys.Inventory}) {
        if (auto bytes = SaveFolder::Read(key)) {
            files.push_back({key, std::move(*bytes)});
        }
    }
    if (SaveFolder::KeepCopies(files, "device", kKeptCopies)) {
        _logger->LogInfo("The server's copy of the player replaces the device's, whose files are kept as \".device\"");
    }
    // An earlier copy that holds the same bytes keeps them as well as a new one would.
    return !files.empty() && files.front().Key == keys.Profile;
}

void PlayerService::KeepRemoteCopy(const InitPlayerProfileResponse& remote) {
    const std::string profileKey = PlayerKeys(_playerModel->PlayerId()).Profile;
    // Stores the bytes as they were received, under the profile's key. A response without them has
    // nothing to keep.
    if (!remote.Received.empty() && SaveFolder::KeepCopies({{profileKey, remote.Received}}, "gateway", kKeptCopies)) {
        _logger->LogInfo(
            "The server's copy of the player ties with the device's, which replaces it; it is kept as "
            "\".gateway\"");
    }
}

void PlayerService::KeepNewerRemoteCopy(const InitPlayerProfileResponse& remote) {
    const auto& profileTemplate = _playerProfileTemplateModel->Profile;
    const int version = remote.Profile->Properties.Version;
    // Needs a loaded template, whose version is the current one. With a template of version 5, a
    // remote copy of version 6 is kept, and one of version 5 or less is not.
    if (!profileTemplate || version <= profileTemplate->Properties.Version || remote.Received.empty()) {
        return;
    }
    const std::string profileKey = PlayerKeys(_playerModel->PlayerId()).Profile;
    // Looks for the first free number and never overwrites an earlier copy. If `.newer1` holds
    // other bytes and `.newer2` is absent, the copy goes to `.newer2`. The next sign-in with the
    // same bytes stops there, so neither the warning nor the signal repeats. `kKeptCopies` does
    // not apply to these.
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.newer{}", profileKey, number);
        const auto kept = SaveFolder::Read(key);
        if (kept == remote.Received) {
            return;
        }
        if (!kept) {
            SaveFolder::Write({{key, remote.Received}});
            break;
        }
    }
    _logger->LogWarn("The server's copy of the player is of version {0}, newer than this version's {1}; it is kept",
                     version, profileTemplate->Properties.Version);
    _newerSaveKeptSignal->Dispatch();
}

void PlayerService::MergePlayerProfileFromInitialization(InitPlayerProfileResponse local,
                                                         const InitPlayerProfileResponse& remote) {
    _logger->LogInfo("MergePlayerProfileFromInitialization");
    // Merged before the request is built, so a transactions entry changed here can count as
    // differing and be uploaded.
    ProfileMerge::MergeTransactionsEntry(local, remote, *_playerProgressionService);
    local.Account = remote.Account;

    // A guest who is about to be migrated loses the device's files, so the backend must have them first.
    const SavePlayerProfileRequest request{
        .Profile = remote.Profile->Clone(),
        .Items = ProfileMerge::EntriesDifferingFrom(local.Inventory, remote.Inventory),
        .MustComplete = _playerModel->InitGuestAccount,
        .SaveLocally = true,
        .SaveWithBackend = true};
    // Fills the clone with the device's values and gives it timers of its own. The account id and
    // `InGame` remain those of the backend's record.
    request.Profile->Properties.SetData(local.Profile->Properties);
    // Must precede the save: outside a guest migration, `SavePlayerProfileWithBackend` drops the
    // items whose ids are not marked.
    MarkChanged(request.Items);
    // Without `MustComplete` this goes on once the device has the save, so `PendrelMerged` does
    // not prove that the upload arrived. A rejected save still finishes with the merged data, but
    // as `Local`.
    SavePlayerProfile(request)
        .Then(this, [this, local](const SavePlayerProfileResponse&) { FinishInitialization(local, PendrelMerged); })
        .Fail(this, [this, local](const Error&) { FinishInitialization(local, Local); });
}

void PlayerService::FinishInitialization(InitPlayerProfileResponse chosen, InitPlayerResponseStatusCode status) {
    chosen.StatusCode = status;
    // The member is emptied before the promise resolves, so a listener can start a new
    // initialization. It needs a pending promise, so call it once per initialization.
    std::exchange(_initializePlayerPromise, {})->Resolve(std::move(chosen));
}

void PlayerService::SavePlayerProfileWithBackend(SavePlayerProfileRequest request, const SavePromise& promise) {
    // A null `Error` means no obstacle. `MustComplete` turns an obstacle into a rejection;
    // otherwise the caller gets a default response. Either way `_needSyncWithBackend` is
    // untouched, so a due upload stays due.
    if (const Error obstacle = CheckBackendSave()) {
        if (request.MustComplete) {
            promise.Reject(obstacle);
        } else {
            promise.Resolve({});
        }
        return;
    }

    // A guest migration sends all the items given. Otherwise only marked entries travel: with
    // items 4, 7 and 9 and only 7 marked, the request keeps 7.
    if (!_playerModel->InitGuestAccount) {
        const std::set<int>& changedIds = _playerModel->GetInventoryModel()->InventoryEntriesToSave;
        std::erase_if(request.Items, [&](const InventoryEntry& item) { return !changedIds.contains(item.Id); });
    }
    _currentlySaving = true;
    // Cleared now rather than on success, so that a save on the device in the meantime is not forgotten.
    _needSyncWithBackend = false;
    // On failure the flag goes up again and the ids stay marked, so a later save can send these
    // entries again.
    _pendrelBackendRequestStrategy->RequestRecord(request, &PendrelBackendResponse::SavePlayerProfileResponse)
        .Then(this,
              [this, sentItems = request.Items, promise](SavePlayerProfileResponse response) {
                  OnBackendSaveSucceeded(sentItems);
                  response.StatusCode = SavePlayerResponseStatusCode::Pendrel;
                  promise.Resolve(std::move(response));
              })
        .Fail(this, [this, promise](const Error& error) {
            _logger->LogError("Save Player Profile with backend Failed !");
            _currentlySaving = false;
            _needSyncWithBackend = true;
            promise.Reject(error);
        });
}

Error PlayerService::CheckBackendSave() {
    if (!BuildInfo::BackendCommunicationEnabled()) {
        _logger->LogWarn("backend communication is disabled");
        return std::make_exception_ptr(SavePlayerProfileException(SavePlayerResponseStatusCode::PendrelDisabled));
    }
    if (!_connectionUtility->TestConnection()) {
        _logger->LogWarn("we don't have a connection");
        return std::make_exception_ptr(SavePlayerProfileException(SavePlayerResponseStatusCode::NoConnection));
    }
    // Keeps one upload in flight at a time, which a plain flag such as `_currentlySaving` relies
    // on.
    if (_currentlySaving) {
        _logger->LogWarn("we are currently saving with the backend");
        return MakeError("Another save is on its way to the backend");
    }
    return nullptr;
}

void PlayerService::OnBackendSaveSucceeded(const InventoryEntryList& sentItems) {
    _logger->LogDebugColour("cyan", "Save Player Profile with backend succeeded !");
    _currentlySaving = false;
    InventoryModel& inventory = *_playerModel->GetInventoryModel();
    for (const InventoryEntry& sent : sentItems) {
        const InventoryEntry* current = inventory.GetInventoryEntry(sent.StaticId, sent.Type);
        // The mark goes only if the text is still the one that was sent. If entry 7 went out with
        // text A and now holds text B, it stays marked for a later save. An entry that is no
        // longer found stays marked too.
        if (current && current->Properties.Progression == sent.Properties.Progression) {
            inventory.InventoryEntriesToSave.erase(sent.Id);
        }
    }
}

}  // namespace tarnwick
