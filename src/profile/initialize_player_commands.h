#pragma once

#include "di/command.h"
#include "profile/player_messages.h"

namespace tarnwick {

class AbstractLogger;
class IPlayerAccountDataStrategy;
class IPlayerService;
class PendrelBackendRequestStrategy;
class PlayerModel;
struct InitializePlayerProfileFailedSignal;

/// Loads the saved account into the player model. It never fails.
class InitializePlayerAccountCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IPlayerAccountDataStrategy> _playerAccountDataStrategy{this};
    Inject<PlayerModel> _playerModel{this};
};

/// Loads the player's data into the player model. A guest who has just signed in to the social network is first moved
/// to the social account, unless that exists already.
class InitializePlayerProfileCommand : public Command {
public:
    void Execute() override;

protected:
    /// Fills the player model; the command releases afterwards.
    virtual void OnInitializePlayerProfileSucceeded(const InitPlayerProfileResponse& response, bool migration);
    /// The last step, loading the profile, failed: announces it and ends the command.
    virtual void OnInitializePlayerProfileFailed(const Error& error);
    /// Ends the command once the failure has been announced.
    virtual void Stop(const Error& /*error*/) { Fail(); }
    /// A signed-in guest whose progress the backend has not: moving it would delete the only copy, so the guest
    /// plays on with it, still signed in, and the move is tried again at the next Play.
    virtual void OnGuestProgressOnlyOnDevice(const InitPlayerProfileResponse& response);

    Inject<PlayerModel> _playerModel{this};
    Inject<AbstractLogger> _logger{this};

private:
    void InitializeWithGuestOrFacebookAccount(bool migration);

    void InitializeWithGuestAccountForMigrate();
    void OnInitializeWithGuestAccountForMigrateSucceeded(const InitPlayerProfileResponse& response);
    void OnInitializeWithGuestAccountForMigrateFailed(const Error& error);
    void OnFacebookAccountExistForMigrateSucceeded(const FacebookAccountExistResponse& response);
    void MigratePlayerAccount();
    void OnMigratePlayerAccountSucceeded();
    void OnMigratePlayerAccountFailed(const Error& error);

    SocialAccountRequest SocialAccount() const;
    void AnnounceFailure(const Error& error);

    Inject<IPlayerService> _playerService{this};
    Inject<IPlayerAccountDataStrategy> _playerAccountDataStrategy{this};
    Inject<PendrelBackendRequestStrategy> _pendrelBackendRequestStrategy{this};
    Inject<InitializePlayerProfileFailedSignal> _initializePlayerProfileFailedSignal{this};
};

}  // namespace tarnwick
