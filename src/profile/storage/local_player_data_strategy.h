#pragma once

#include "di/inject.h"
#include "profile/player_copy_reader.h"
#include "profile/player_strategies.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {

class AbstractLogger;
class ICaseNumberLookup;
class IDiskProvider;
class PlayerModel;
class PlayerProgressionService;
struct NewerSaveKeptSignal;
struct SaveFileSetAsideSignal;
struct PlayerProfileTemplateModel;

/// Keeps the current player's account, profile and inventory on the device.
///
/// Every promise has settled when it is returned, and a disk error fails it. A file that cannot be understood is
/// never overwritten: it is set aside.
class LocalPlayerDataStrategy : public IPlayerProfileDataStrategy,
                                public IPlayerAccountDataStrategy,
                                public Injectable {
public:
    Promise<InitPlayerProfileResponse> InitializePlayerProfile(const InitPlayerRequest& request) override;
    Promise<SavePlayerProfileResponse> SavePlayerProfile(const SavePlayerProfileRequest& request) override;
    Promise<OverwritePlayerProfileResponse> OverwritePlayerProfile(
        const OverwritePlayerProfileRequest& request) override;
    Promise<> ResetPlayerProfile() override;

    Promise<std::shared_ptr<PlayerAccount>> InitializePlayerAccount() override;
    Promise<std::shared_ptr<PlayerAccount>> SavePlayerAccount(std::shared_ptr<PlayerAccount> account) override;
    Promise<std::shared_ptr<PlayerAccount>> ResetPlayerAccount() override;

private:
    PlayerKeys Keys() const;
    /// Null for a missing file, and for a damaged one, which it sets aside.
    template <class T>
    std::shared_ptr<T> Read(const std::string& key);

    /// Sets a file aside as damaged, and tells the player; false if there is no such file. The log names the
    /// reader's `flaw`, if it is given.
    bool SetAside(const std::string& key, const std::string& flaw = "");
    /// The file's JSON; null for a missing file, and for one that holds no JSON, which it sets aside.
    Json ReadDocument(const std::string& key);
    enum class CopyPart { Whole, Profile, Inventory };
    /// The device's copy as the player copy reader makes it out, or only one of its files, which the reader then
    /// neither settles nor judges as a whole. A file that is no sound part of a copy is set aside.
    PlayerCopyReading ReadCopy(CopyPart part);

    InitPlayerProfileResponse Load();
    void RenameLegacyFiles();
    void AssignMissingIds(InventoryEntryList& entries) const;
    std::shared_ptr<PlayerProfile> CreateProfile() const;

    /// Before this version saves over the files of a newer one, it keeps a copy of them, and tells the player.
    void KeepNewerSave(int savedVersion, const PlayerKeys& keys);

    InventoryEntryList ReadEntries();
    /// Stamps the profile, which may be null, with the save date.
    void Write(InventoryEntryList entries, const std::shared_ptr<PlayerProfile>& profile);
    void Replace(InventoryEntryList entries, const std::shared_ptr<PlayerProfile>& profile);

    std::shared_ptr<PlayerAccount> ReadAccount();
    void WriteAccount(PlayerAccount account);

    Inject<IDiskProvider> _diskProvider{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<PlayerProfileTemplateModel> _playerProfileTemplateModel{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
    Inject<ICaseNumberLookup> _caseNumbers{this};
    Inject<SaveFileSetAsideSignal> _saveFileSetAsideSignal{this};
    Inject<NewerSaveKeptSignal> _newerSaveKeptSignal{this};
    Inject<AbstractLogger> _logger{this};
};

}  // namespace tarnwick
