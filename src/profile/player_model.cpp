#include "profile/player_model.h"

#include "config/build_info.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "frame/native/key_chain.h"
#include "profile/storage/save_folder.h"

namespace tarnwick {
namespace {

/// The keychain survives a reinstall; the preferences are its fallback, and where older versions kept the identifier.
std::string UpdateDeviceIdentifier() {
    constexpr const char* kKey = PlayerModel::kGuestDeviceIdentifierKey;
    auto& preferences = Engine::Get<Preferences>();
    const KeyChainBinding keyChain(BuildInfo::KeyChainCipherKeyText());

    std::string identifier = preferences.GetString(kKey);
    if (identifier.empty() || !SaveFolder::IsFileName(identifier)) {
        const KeyChainData stored = keyChain.GetKeyChainData().value_or(KeyChainData());
        Log::Info("Guest Device Identifier: [{0}]", MaskIdentifier(stored.applicationKey));
        if (stored.data == kKey) {
            return stored.applicationKey;
        }
        // A new identifier would orphan the save files, whose names still hold the one that is lost or unreadable.
        identifier = SaveFolder::LastSavedGuestId();
        if (identifier.empty()) {
            identifier = NewGuid();
        }
    }

    // The keychain gives back nothing but a GUID, so any other identifier would be lost in it.
    if (IsGuid(identifier) && keyChain.SetKeyChainData(identifier, kKey)) {
        preferences.DeleteKey(kKey);
    } else {
        preferences.SetString(kKey, identifier);
    }
    preferences.Save();
    Log::Info("Create a Guest Device Identifier: [{0}]", MaskIdentifier(identifier));
    return identifier;
}

}  // namespace

void PlayerModel::SetPlayerAccount(std::shared_ptr<PlayerAccount> account) {
    _playerAccount = std::move(account);
    PlayerAccountUpdatedSignal.Dispatch(_playerAccount);
}

void PlayerModel::SetPlayerProfile(std::shared_ptr<PlayerProfile> profile) {
    if (profile == _playerProfile) {
        return;
    }
    if (_playerProfile) {
        _playerProfile->Properties.Dispose();
    }
    _playerProfile = std::move(profile);
    PlayerProfileUpdatedSignal.Dispatch(_playerProfile);
}

PlayerProfileProperties& PlayerModel::Properties() const {
    if (!_playerProfile) {
        throw std::logic_error("No player profile is loaded");
    }
    return _playerProfile->Properties;
}

void PlayerModel::SetInventoryModel(std::shared_ptr<InventoryModel> inventory) {
    _inventoryModel = std::move(inventory);
    InventoryModelUpdatedSignal.Dispatch(_inventoryModel);
}

const std::string& PlayerModel::GuestDeviceIdentifier() {
    if (_guestDeviceIdentifier.empty()) {
        _guestDeviceIdentifier = UpdateDeviceIdentifier();
    }
    return _guestDeviceIdentifier;
}

const std::string& PlayerModel::PlayerId() {
    return InitGuestAccount || FacebookUserId.empty() ? GuestDeviceIdentifier() : FacebookUserId;
}

std::string PlayerModel::CachedFacebookAccessToken() const {
    auto& credentials = Engine::Get<CredentialStore>();
    if (const auto token = credentials.Get(kCachedFacebookAccessTokenKey)) {
        return *token;
    }

    // Older versions kept it in the clear.
    auto& preferences = Engine::Get<Preferences>();
    std::string token = preferences.GetString(kCachedFacebookAccessTokenKey);
    if (!token.empty()) {
        credentials.Put(kCachedFacebookAccessTokenKey, token);
        preferences.DeleteKey(kCachedFacebookAccessTokenKey);
        preferences.Save();
    }
    return token;
}

void PlayerModel::SetCachedFacebookAccessToken(const std::string& token) {
    Engine::Get<CredentialStore>().Put(kCachedFacebookAccessTokenKey, token);
}

void PlayerModel::Reset() {
    SetPlayerAccount(nullptr);
    SetInventoryModel(std::make_shared<InventoryModel>());
    SetPlayerProfile(nullptr);
    FacebookAccessToken.clear();
    FacebookUserId.clear();
}

std::string MaskIdentifier(std::string_view identifier) {
    constexpr std::size_t kShownShare = 8;
    return identifier.empty() ? "" : std::string(identifier.substr(0, identifier.size() / kShownShare)) + "****";
}

}  // namespace tarnwick
