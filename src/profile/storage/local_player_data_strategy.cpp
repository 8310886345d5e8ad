/*
 * Loads, saves and resets one player's account, profile and inventory on the device, under keys
 * built from the current player id. The public methods run their work inside Attempt, which turns
 * a std::exception into a rejected promise. Loading settles file names and unfinished writes
 * first, then reads the copy and upgrades or replaces it. Saving merges into the stored inventory,
 * while overwriting and resetting discard it; both end in Write, which stamps the date and has a
 * newer version's files copied before they are replaced. Account tokens go to the credential
 * store, not into the file.
 */
#include "profile/storage/local_player_data_strategy.h"

#include "engine/engine.h"
#include "engine/platform/credential_store.h"
#include "frame/logging/abstract_logger.h"
#include "frame/time/time_utils.h"
#include "profile/player_copy_reader.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "profile/storage/case_number_lookup.h"
#include "profile/storage/disk_providers.h"

namespace tarnwick {
namespace {

constexpr std::string_view kLogColour = "olive";

/// A promise of the operation's result, or of its exception.
template <class... T, class Operation>
Promise<T...> Attempt(Operation operation) {
    // The operation runs to its end before Attempt returns, so the callers' lambdas may capture
    // locals and parameters by reference. Whatever is not a std::exception passes through to the
    // caller.
    try {
        if constexpr (sizeof...(T) == 0) {
            operation();
            return Promise<>::Resolved();
        } else {
            return Promise<T...>::Resolved(operation());
        }
    } catch (const std::exception&) {
        return Promise<T...>::Rejected(std::current_exception());
    }
}

std::string MaskKey(const std::string& key) {
    // The record names hold no underscore, so the first one ends the name: "PlayerProfile_42"
    // keeps "PlayerProfile_" and has "42" masked. Without an underscore, npos + 1 wraps to 0 and
    // the whole key is masked.
    const std::size_t idStart = key.find('_') + 1;
    return key.substr(0, idStart) + MaskIdentifier(key.substr(idStart));
}

}  // namespace

Promise<InitPlayerProfileResponse> LocalPlayerDataStrategy::InitializePlayerProfile(const InitPlayerRequest&) {
    _logger->LogDebugColour(kLogColour, "Initialize Local Player Profile {0}", MaskKey(Keys().Profile));
    return Attempt<InitPlayerProfileResponse>([&] { return Load(); });
}

Promise<SavePlayerProfileResponse> LocalPlayerDataStrategy::SavePlayerProfile(const SavePlayerProfileRequest& request) {
    _logger->LogDebugColour(kLogColour, "Save Local Player Profile AccountId: {0}",
                            request.Profile ? request.Profile->AccountId : 0);
    return Attempt<SavePlayerProfileResponse>([&] {
        // Starts from what is on disk, so entries the request does not mention survive: stored A
        // and B, saved with B and C, give A, B and C. A missing or damaged inventory file counts
        // as empty.
        InventoryModel inventory{.InventoryEntries = ReadEntries()};
        for (const InventoryEntry& item : request.Items) {
            if (InventoryEntry* stored = inventory.GetInventoryEntry(item.StaticId, item.Type)) {
                stored->Properties = item.Properties;
            } else {
                inventory.InventoryEntries.push_back(item);
            }
        }
        Write(inventory.InventoryEntries, request.Profile);
        return SavePlayerProfileResponse{.Profile = request.Profile,
                                         .Inventory = std::move(inventory.InventoryEntries)};
    });
}

Promise<OverwritePlayerProfileResponse> LocalPlayerDataStrategy::OverwritePlayerProfile(
    const OverwritePlayerProfileRequest& request) {
    _logger->LogDebugColour(kLogColour, "Overrride Local Player Profile");
    return Attempt<OverwritePlayerProfileResponse>([&] {
        Replace(request.Items, request.Profile);
        return OverwritePlayerProfileResponse{request.Profile, request.Items};
    });
}

Promise<> LocalPlayerDataStrategy::ResetPlayerProfile() {
    _logger->LogDebugColour(kLogColour, "Reset Local Player Profile");
    return Attempt([&] { Replace({}, CreateProfile()); });
}

Promise<std::shared_ptr<PlayerAccount>> LocalPlayerDataStrategy::InitializePlayerAccount() {
    _logger->LogDebugColour(kLogColour, "Initialize Local Player Account");
    return Attempt<std::shared_ptr<PlayerAccount>>([&] { return ReadAccount(); });
}

Promise<std::shared_ptr<PlayerAccount>> LocalPlayerDataStrategy::SavePlayerAccount(
    std::shared_ptr<PlayerAccount> account) {
    _logger->LogDebugColour(kLogColour, "Write Local Player Account with id: {0}", MaskKey(Keys().Account));
    return Attempt<std::shared_ptr<PlayerAccount>>([&] {
        // A null account writes nothing and comes back as null. WriteAccount gets a copy, so the
        // account returned still carries its token.
        if (account) {
            WriteAccount(*account);
        }
        return account;
    });
}

Promise<std::shared_ptr<PlayerAccount>> LocalPlayerDataStrategy::ResetPlayerAccount() {
    return SavePlayerAccount(std::make_shared<PlayerAccount>());
}

PlayerKeys LocalPlayerDataStrategy::Keys() const {
    return PlayerKeys(_playerModel->PlayerId());
}

template <class T>
std::shared_ptr<T> LocalPlayerDataStrategy::Read(const std::string& key) {
    auto record = _diskProvider->Read<T>(key);
    if (!record) {
        SetAside(key);
    }
    return record;
}

// Logs and signals only when there was a file to move, so a second call for the same key, as
// ReadDocument followed by ReadCopy can make, does not report the damage twice.
bool LocalPlayerDataStrategy::SetAside(const std::string& key, const std::string& flaw) {
    if (!SaveFolder::SetAside(key)) {
        return false;
    }
    _logger->LogWarn("The save file {0} is damaged and has been set aside{1}", MaskKey(key),
                     flaw.empty() ? "" : ": the device's copy of the player " + flaw);
    _saveFileSetAsideSignal->Dispatch();
    return true;
}

Json LocalPlayerDataStrategy::ReadDocument(const std::string& key) {
    Json document;
    const bool isRead = _diskProvider->ReadText(key, [&](std::string_view text) {
        document = Json::Parse(text);
        return true;
    });
    if (!isRead) {
        SetAside(key);
    }
    return document;
}

// A part that is not asked for reaches the reader as a null document and is left out of the checks
// below, so a file that was not read is not set aside.
PlayerCopyReading LocalPlayerDataStrategy::ReadCopy(CopyPart part) {
    const PlayerKeys keys = Keys();
    const bool withProfile = part != CopyPart::Inventory;
    const bool withInventory = part != CopyPart::Profile;
    Json inventory = withInventory ? ReadDocument(keys.Inventory) : Json();
    PlayerCopyReading copy = PlayerCopyReader::Read({.From = PlayerCopy::Origin::Device,
                                                     .Profile = withProfile ? ReadDocument(keys.Profile) : Json(),
                                                     .Inventory = std::move(inventory)},
                                                    _playerProgressionService->ReadableFormats());
    // A copy's flaw is its profile's where that has one. A file read alone is set aside without it.
    const bool isWhole = part == CopyPart::Whole;
    if (withProfile && !copy.Profile) {
        SetAside(keys.Profile, isWhole ? copy.Flaw : "");
    }
    if (withInventory && !copy.Inventory) {
        SetAside(keys.Inventory, isWhole && copy.Profile ? copy.Flaw : "");
    }
    return copy;
}

InitPlayerProfileResponse LocalPlayerDataStrategy::Load() {
    // The order matters: old names are changed first so that the files are found under the keys,
    // and an unfinished write is completed before either file is read, or a new inventory could be
    // paired with an old profile.
    RenameLegacyFiles();
    const PlayerKeys keys = Keys();
    _diskProvider->CompleteWrite({keys.Inventory, keys.Profile});
    InitPlayerProfileResponse loaded{.Account = ReadAccount()};
    PlayerCopyReading copy = ReadCopy(CopyPart::Whole);

    if (!copy.IsDamaged()) {
        if (!copy.Flaw.empty()) {
            // The files stay as they are, for a version that can play them.
            throw std::runtime_error("The device's copy of the player " + copy.Flaw);
        }
        loaded.Profile = std::move(copy.Profile);
        loaded.Inventory = std::move(*copy.Inventory);
        AssignMissingIds(loaded.Inventory);
        if (!_playerProgressionService->UpgradeFormat(loaded.Inventory, loaded.Profile->Properties).empty()) {
            KeepNewerSave(loaded.Profile->Properties.Version, keys);
            // Later saves only add to the file. The save date stays, since it decides a merge with the backend.
            _diskProvider->Write(
                {IDiskProvider::FileOf(keys.Inventory, InventoryModel{.InventoryEntries = loaded.Inventory}),
                 IDiskProvider::FileOf(keys.Profile, *loaded.Profile)});
        }
        return loaded;
    }

    // Neither file makes sense without the other, but the one that is left may yet help to recover the player.
    const bool inventorySetAside = SaveFolder::SetAside(keys.Inventory);
    if (SaveFolder::SetAside(keys.Profile) || inventorySetAside) {
        _saveFileSetAsideSignal->Dispatch();
    }
    _logger->LogDebugColour(kLogColour, "Reset Local Player Profile on disk");
    loaded.Profile = CreateProfile();
    Write({}, loaded.Profile);
    return loaded;
}

/// The first save files carried no player id; they belong to the guest.
void LocalPlayerDataStrategy::RenameLegacyFiles() {
    // These are the guest's keys even while another player is current. "PlayerProfile" becomes
    // "PlayerProfile_<guest id>"; once renamed, the old name is gone and later loads change
    // nothing here.
    const PlayerKeys guest(_playerModel->GuestDeviceIdentifier());
    const auto rename = [&](const char* legacyKey, const std::string& key, std::string_view record) {
        if (SaveFolder::Rename(legacyKey, key)) {
            _logger->LogDebugColour(kLogColour, "Update {0} file name", record);
        }
    };
    rename(PlayerKeys::kPlayerAccountKey, guest.Account, "Account");
    rename(PlayerKeys::kPlayerProfileKey, guest.Profile, "PlayerProfile");
    rename(PlayerKeys::kPlayerInventoryKey, guest.Inventory, "PlayerInventory");
}

// Except for transactions, an entry's static id is looked up as a case number, and its type picks
// between the case id and the case detail id. Without a case number the entry stays new.
void LocalPlayerDataStrategy::AssignMissingIds(InventoryEntryList& entries) const {
    for (InventoryEntry& entry : entries) {
        if (!entry.IsNew()) {
            continue;
        }
        if (entry.Type == InventoryModel::kTransactionsEntryType) {
            entry.Id = InventoryEntry::GetTransactionInventoryEntryId();
        } else if (const auto caseNumber = _caseNumbers->CaseNumberOf(entry.StaticId)) {
            entry.Id = entry.Type == InventoryModel::kProgressionEntryType
                           ? InventoryEntry::GetCaseInventoryEntryId(*caseNumber)
                           : InventoryEntry::GetCaseDetailInventoryEntryId(*caseNumber);
        }
    }
}

// With a saved version of 12 and a template version of 11 both files are copied; 11 against 11, or
// no template, does nothing.
void LocalPlayerDataStrategy::KeepNewerSave(int savedVersion, const PlayerKeys& keys) {
    const auto& profileTemplate = _playerProfileTemplateModel->Profile;
    if (!profileTemplate || savedVersion <= profileTemplate->Properties.Version) {
        return;
    }
    const bool inventoryKept = SaveFolder::KeepCopy(keys.Inventory, "newer");
    // KeepCopy answers false when the same bytes are already kept, so the warning and the signal
    // come only with a new copy. The inventory is copied in its own statement, so || cannot skip
    // it.
    if (SaveFolder::KeepCopy(keys.Profile, "newer") || inventoryKept) {
        _logger->LogWarn("The save files are of version {0}, newer than this version's {1}; a copy of them is kept",
                         savedVersion, profileTemplate->Properties.Version);
        _newerSaveKeptSignal->Dispatch();
    }
}

std::shared_ptr<PlayerProfile> LocalPlayerDataStrategy::CreateProfile() const {
    auto profile = _playerProfileTemplateModel->CreateProfile();
    profile->Properties.SetFormattingType(_playerProgressionService->GetWriteFormattingType());
    return profile;
}

InventoryEntryList LocalPlayerDataStrategy::ReadEntries() {
    auto inventory = ReadCopy(CopyPart::Inventory).Inventory;
    return inventory ? std::move(*inventory) : InventoryEntryList();
}

void LocalPlayerDataStrategy::Write(InventoryEntryList entries, const std::shared_ptr<PlayerProfile>& profile) {
    const PlayerKeys keys = Keys();
    _logger->LogDebugColour(kLogColour, "Write Local Player Inentory with id: {0}", MaskKey(keys.Inventory));
    std::vector files{IDiskProvider::FileOf(keys.Inventory, InventoryModel{.InventoryEntries = std::move(entries)})};

    if (profile) {
        _logger->LogDebugColour(kLogColour, "Write Local Player Profile on disk");
        // Set before FileOf takes the profile, so that the date is saved with it. The model's
        // profile may be another object than the one passed in, and gets the same date to stay in
        // step.
        profile->Properties.LastSaveDate = TimeUtils::GetCurrentEpochTime();
        if (const auto& current = _playerModel->GetPlayerProfile()) {
            current->Properties.LastSaveDate = profile->Properties.LastSaveDate;
        }
        if (const auto saved = ReadCopy(CopyPart::Profile).Profile) {  // Sets a damaged file aside.
            KeepNewerSave(saved->Properties.Version, keys);
        }
        files.push_back(IDiskProvider::FileOf(keys.Profile, *profile));
    }
    _diskProvider->Write(std::move(files));
}

// Write examines only the profile file, so the inventory file has to be checked here, before it is
// overwritten.
void LocalPlayerDataStrategy::Replace(InventoryEntryList entries, const std::shared_ptr<PlayerProfile>& profile) {
    ReadEntries();  // Sets a damaged file aside.
    Write(std::move(entries), profile);
}

std::shared_ptr<PlayerAccount> LocalPlayerDataStrategy::ReadAccount() {
    const std::string key = Keys().Account;
    auto account = Read<PlayerAccount>(key);
    if (!account) {
        return nullptr;
    }
    auto& credentials = Engine::Get<CredentialStore>();
    // The token in the credential store wins over one in the file. A token found only in the file
    // is copied to the store and stays in the file until the next WriteAccount.
    if (auto token = credentials.Get(key)) {
        account->Token = std::move(token);
    } else if (account->Token) {
        // Older versions kept the token in the file.
        credentials.Put(key, *account->Token);
    }
    return account;
}

void LocalPlayerDataStrategy::WriteAccount(PlayerAccount account) {
    const std::string key = Keys().Account;
    Read<PlayerAccount>(key);  // Sets a damaged file aside.

    auto& credentials = Engine::Get<CredentialStore>();
    // The exchange empties Token before the account is written below, which keeps it out of the
    // file. A missing and an empty token are treated alike: both delete the stored credential.
    if (const std::string token = std::exchange(account.Token, std::nullopt).value_or(""); token.empty()) {
        credentials.Delete(key);
    } else {
        credentials.Put(key, token);
    }
    _diskProvider->Write({IDiskProvider::FileOf(key, account)});
}

}  // namespace tarnwick
