#pragma once

#include "engine/event/promise.h"
#include "profile/player_messages.h"

namespace tarnwick {

/// A place where a profile and its inventory are kept: the device or the backend.
class IPlayerProfileDataStrategy {
public:
    virtual ~IPlayerProfileDataStrategy() = default;

    virtual Promise<InitPlayerProfileResponse> InitializePlayerProfile(const InitPlayerRequest& request) = 0;
    virtual Promise<SavePlayerProfileResponse> SavePlayerProfile(const SavePlayerProfileRequest& request) = 0;
    virtual Promise<OverwritePlayerProfileResponse> OverwritePlayerProfile(
        const OverwritePlayerProfileRequest& request) = 0;
    virtual Promise<> ResetPlayerProfile() = 0;
};

/// Keeps the account record on the device.
class IPlayerAccountDataStrategy {
public:
    virtual ~IPlayerAccountDataStrategy() = default;

    /// Gives null when none is saved.
    virtual Promise<std::shared_ptr<PlayerAccount>> InitializePlayerAccount() = 0;
    virtual Promise<std::shared_ptr<PlayerAccount>> SavePlayerAccount(std::shared_ptr<PlayerAccount> account) = 0;
    virtual Promise<std::shared_ptr<PlayerAccount>> ResetPlayerAccount() = 0;
};

/// Turns a guest account into a social one.
class IPlayerAccountMigrationStrategy {
public:
    virtual ~IPlayerAccountMigrationStrategy() = default;
    virtual Promise<DefaultMigratePlayerAccountResponse> MigratePlayerAccount(
        const DefaultMigratePlayerAccountRequest& request) = 0;
};

/// Asks the backend about social accounts.
class IPlayerFacebookAccountStrategy {
public:
    virtual ~IPlayerFacebookAccountStrategy() = default;
    virtual Promise<FacebookAccountExistResponse> FacebookAccountExist(const FacebookAccountExistRequest& request) = 0;
};

}  // namespace tarnwick
