#include "profile/storage/local_player_data_strategy.h"

#include "engine/engine.h"
#include "engine/platform/credential_store.h"
#include "frame/logging/abstract_logger.h"
#include "frame/time/time_utils.h"
#include "profile/migration/saved_player_profile.h"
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
    const std::size_t idStart = key.find('_') + 1;
    return key.substr(0, idStart) + MaskIdentifier(key.substr(idStart));
}

/// A null member is as good as none.
bool Holds(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member && !member->IsNull();
}

}  // namespace

/// A profile as the game loads it, with the fields that kept their value because the file's was none they hold.
struct WholeSavedProfile : SavedPlayerProfile {
    std::vector<std::string> KeptFields;
};

/// An inventory as the game loads it. Every save writes its entries, or leaves an empty inventory an empty object
/// (which may still carry its save stamp).
struct WholeSavedInventory : InventoryModel {};

template <>
struct Codec<WholeSavedProfile> {
    static void Read(WholeSavedProfile& profile, const Json& json, JsonReader& reader) {
        if (const std::string flaw = PlayerCopyReader::FlawOfProfile(json); !flaw.empty()) {
            throw JsonError("the profile " + flaw);
        }
        Codec<SavedPlayerProfile>::Read(profile, json, reader);
        profile.KeptFields = reader.KeptFields();
    }
};

template <>
struct Codec<WholeSavedInventory> {
    static void Read(WholeSavedInventory& inventory, const Json& json, JsonReader& reader) {
        const std::size_t stamps = json.IsObject() && json.Contains("save_stamp") ? 1 : 0;
        if (json.IsObject() && json.Size() > stamps && !Holds(json, "inventoryEntries")) {
            throw JsonError("the inventory lacks its entries");
        }
        reader.Read<InventoryModel>(inventory, json);
    }
};

Promise<InitPlayerProfileResponse> LocalPlayerDataStrategy::InitializePlayerProfile(const InitPlayerRequest&) {
    _logger->LogDebugColour(kLogColour, "Initialize Local Player Profile {0}", MaskKey(Keys().Profile));
    return Attempt<InitPlayerProfileResponse>([&] { return Load(); });
}

Promise<SavePlayerProfileResponse> LocalPlayerDataStrategy::SavePlayerProfile(const SavePlayerProfileRequest& request) {
    _logger->LogDebugColour(kLogColour, "Save Local Player Profile AccountId: {0}",
                            request.Profile ? request.Profile->AccountId : 0);
    return Attempt<SavePlayerProfileResponse>([&] {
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
    if (!record && SaveFolder::SetAside(key)) {
        _logger->LogWarn("The save file {0} is damaged and has been set aside", MaskKey(key));
        _saveFileSetAsideSignal->Dispatch();
    }
    return record;
}

InitPlayerProfileResponse LocalPlayerDataStrategy::Load() {
    RenameLegacyFiles();
    const PlayerKeys keys = Keys();
    _diskProvider->CompleteWrite({keys.Inventory, keys.Profile});
    InitPlayerProfileResponse loaded{.Account = ReadAccount()};
    const auto inventory = Read<WholeSavedInventory>(keys.Inventory);
    const auto profile = Read<WholeSavedProfile>(keys.Profile);
    loaded.Profile = profile;

    if (inventory && profile) {
        PlayerCopyReader::Settle(*profile, inventory->InventoryEntries, profile->KeptFields);
        AssignMissingIds(inventory->InventoryEntries);
        if (!_playerProgressionService->UpgradeFormat(inventory->InventoryEntries, loaded.Profile->Properties)
                 .empty()) {
            KeepNewerSave(loaded.Profile->Properties.Version, keys);
            // Later saves only add to the file. The save date stays, since it decides a merge with the backend.
            _diskProvider->Write({IDiskProvider::FileOf<InventoryModel>(keys.Inventory, *inventory),
                                  IDiskProvider::FileOf(keys.Profile, *loaded.Profile)});
        }
        loaded.Inventory = std::move(inventory->InventoryEntries);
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

void LocalPlayerDataStrategy::KeepNewerSave(int savedVersion, const PlayerKeys& keys) {
    const auto& profileTemplate = _playerProfileTemplateModel->Profile;
    if (!profileTemplate || savedVersion <= profileTemplate->Properties.Version) {
        return;
    }
    const bool inventoryKept = SaveFolder::KeepCopy(keys.Inventory, "newer");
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
    const auto inventory = Read<WholeSavedInventory>(Keys().Inventory);
    return inventory ? std::move(inventory->InventoryEntries) : InventoryEntryList();
}

void LocalPlayerDataStrategy::Write(InventoryEntryList entries, const std::shared_ptr<PlayerProfile>& profile) {
    const PlayerKeys keys = Keys();
    _logger->LogDebugColour(kLogColour, "Write Local Player Inentory with id: {0}", MaskKey(keys.Inventory));
    std::vector files{IDiskProvider::FileOf(keys.Inventory, InventoryModel{.InventoryEntries = std::move(entries)})};

    if (profile) {
        _logger->LogDebugColour(kLogColour, "Write Local Player Profile on disk");
        profile->Properties.LastSaveDate = TimeUtils::GetCurrentEpochTime();
        if (const auto& current = _playerModel->GetPlayerProfile()) {
            current->Properties.LastSaveDate = profile->Properties.LastSaveDate;
        }
        if (const auto saved = Read<WholeSavedProfile>(keys.Profile)) {  // Sets a damaged file aside.
            KeepNewerSave(saved->Properties.Version, keys);
        }
        files.push_back(IDiskProvider::FileOf(keys.Profile, *profile));
    }
    _diskProvider->Write(std::move(files));
}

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
    if (const std::string token = std::exchange(account.Token, std::nullopt).value_or(""); token.empty()) {
        credentials.Delete(key);
    } else {
        credentials.Put(key, token);
    }
    _diskProvider->Write({IDiskProvider::FileOf(key, account)});
}

}  // namespace tarnwick
