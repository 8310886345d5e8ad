#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/inventory_model.h"
#include "profile/player_account.h"
#include "profile/player_profile.h"

namespace tarnwick {

/// Which copy of the player's data the game goes on with.
enum class InitPlayerResponseStatusCode {
    Local,            ///< The device's; the backend was not asked or did not answer.
    PendrelUnmerged,  ///< The backend's.
    PendrelMerged,    ///< The device's, which the backend takes over.
};

/// How far a save got.
enum class SavePlayerResponseStatusCode {
    Local,
    Pendrel,
    NoConnection,
    NotAuthorized,
    NoLongerAuthorized,
    PendrelDisabled,
    UnknownError
};

/// Signs in with either the guest identifier or the social token.
struct InitPlayerRequest {
    std::string Identifier;
    std::string Platform;
    std::string ApplicationId;
    std::string FacebookToken;

    void Describe(Fields& fields);
};

/// All of a player's data. The account and the profile may be null.
struct InitPlayerProfileResponse {
    std::shared_ptr<PlayerAccount> Account;
    std::shared_ptr<PlayerProfile> Profile;
    InventoryEntryList Inventory;
    /// Set by the player service; it does not travel.
    InitPlayerResponseStatusCode StatusCode = InitPlayerResponseStatusCode::Local;
    /// The backend's profile and inventory as JSON, with what this version does not know of them; empty for the
    /// device's copy. It does not travel.
    std::string Received;

    void Describe(Fields& fields);
};

/// A profile, and the entries to add or replace.
struct SavePlayerProfileRequest {
    std::shared_ptr<PlayerProfile> Profile;
    InventoryEntryList Items;

    // These steer the player service and do not travel.
    /// The save counts as done only when the backend has it.
    bool MustComplete = false;
    bool SaveLocally = false;
    bool SaveWithBackend = false;

    void Describe(Fields& fields);
};

/// What is stored after a save.
struct SavePlayerProfileResponse {
    std::shared_ptr<PlayerProfile> Profile;
    InventoryEntryList Inventory;
    std::vector<int> ItemsToRemove;
    /// Set by the player service; it does not travel.
    SavePlayerResponseStatusCode StatusCode = SavePlayerResponseStatusCode::Local;

    void Describe(Fields& fields);
};

/// A profile and a whole inventory, to replace whatever is stored.
struct OverwritePlayerProfileRequest {
    std::shared_ptr<PlayerProfile> Profile;
    InventoryEntryList Items;

    void Describe(Fields& fields);
};

/// What is stored after an overwrite.
struct OverwritePlayerProfileResponse {
    std::shared_ptr<PlayerProfile> Profile;
    InventoryEntryList Inventory;

    void Describe(Fields& fields);
};

/// Names a social account to the backend.
struct SocialAccountRequest {
    std::string FacebookToken;
    std::string Platform;

    void Describe(Fields& fields);
};

/// Turns the signed-in guest account into the social account.
struct DefaultMigratePlayerAccountRequest : SocialAccountRequest {};

struct DefaultMigratePlayerAccountResponse {
    std::string Result;

    void Describe(Fields& fields);
};

/// Asks whether the social user already has an account.
struct FacebookAccountExistRequest : SocialAccountRequest {};

struct FacebookAccountExistResponse {
    bool Exist = false;

    void Describe(Fields& fields);
};

/// A save that had to reach the backend could not be sent.
class SavePlayerProfileException : public std::runtime_error {
public:
    explicit SavePlayerProfileException(SavePlayerResponseStatusCode statusCode)
        : std::runtime_error("The save could not be sent to the backend"), StatusCode(statusCode) {}

    SavePlayerResponseStatusCode StatusCode;
};

}  // namespace tarnwick
