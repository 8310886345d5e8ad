#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/signal.h"
#include "profile/inventory_model.h"
#include "profile/player_account.h"
#include "profile/player_profile.h"

namespace tarnwick {

/// The player who is playing now: account, profile, inventory and identity.
class PlayerModel {
public:
    static constexpr const char* kCachedFacebookAccessTokenKey = "cachedFacebookAccessToken";
    static constexpr const char* kGuestDeviceIdentifierKey = "guestDeviceIdentifier";

    Signal<std::shared_ptr<PlayerAccount>> PlayerAccountUpdatedSignal;
    Signal<std::shared_ptr<PlayerProfile>> PlayerProfileUpdatedSignal;
    Signal<std::shared_ptr<InventoryModel>> InventoryModelUpdatedSignal;

    // What has been seen in this run.
    bool hasShowNotificationsPrompt = false;
    bool hasAcceptedNotifsFromLanding = false;
    bool hasSeenAutoTriggerStarterPack = false;

    std::string FacebookAccessToken;
    std::string FacebookUserId;
    /// The guest's data has just been moved to a social account.
    bool GuestAccountForMigrate = false;
    /// The guest's data is being loaded although a social user is signed in.
    bool InitGuestAccount = false;
    /// The backend holds a newer save, made on another device.
    bool IsCrossDeviceDetected = false;

    /// Null until the backend has given one.
    const std::shared_ptr<PlayerAccount>& GetPlayerAccount() const { return _playerAccount; }
    void SetPlayerAccount(std::shared_ptr<PlayerAccount> account);

    /// Null until the player presses Play, and again after a reset.
    const std::shared_ptr<PlayerProfile>& GetPlayerProfile() const { return _playerProfile; }
    /// Disposes the profile that it replaces.
    void SetPlayerProfile(std::shared_ptr<PlayerProfile> profile);
    /// The profile's properties. Throws when there is no profile.
    PlayerProfileProperties& Properties() const;

    /// Never null.
    const std::shared_ptr<InventoryModel>& GetInventoryModel() const { return _inventoryModel; }
    void SetInventoryModel(std::shared_ptr<InventoryModel> inventory);

    /// Names the guest's save files, and is made on first use. It alone logs the guest in: log it only masked.
    const std::string& GuestDeviceIdentifier();
    /// Whose save files are in use: the social user's or the guest's.
    const std::string& PlayerId();

    bool LoggedInToFacebook() const { return !FacebookAccessToken.empty(); }
    /// The social token that is kept across runs; empty when there is none.
    std::string CachedFacebookAccessToken() const;
    void SetCachedFacebookAccessToken(const std::string& token);

    /// Forgets the account, the profile, the inventory and the social sign-in.
    void Reset();

private:
    std::shared_ptr<PlayerAccount> _playerAccount;
    std::shared_ptr<PlayerProfile> _playerProfile;
    std::shared_ptr<InventoryModel> _inventoryModel = std::make_shared<InventoryModel>();
    std::string _guestDeviceIdentifier;
};

/// Just enough of an identifier to tell players apart in a log.
std::string MaskIdentifier(std::string_view identifier);

}  // namespace tarnwick
