#pragma once

#include "di/inject.h"
#include "engine/scene/routine.h"
#include "profile/player_strategies.h"

namespace tarnwick {

class Backend;
class IRoutineRunner;
class PlayerProgressionService;
struct BackendRoute;

/// The gateway's player routes, one request a call. A promise settles on a later frame, and fails with a
/// `PendrelBackendRequestException`.
class PendrelBackendPlayerDataStrategy : public IPlayerProfileDataStrategy,
                                         public IPlayerAccountMigrationStrategy,
                                         public IPlayerFacebookAccountStrategy,
                                         public Injectable {
public:
    /// Resolves only with an account, its token and a profile that the game can use.
    Promise<InitPlayerProfileResponse> InitializePlayerProfile(const InitPlayerRequest& request) override;
    Promise<SavePlayerProfileResponse> SavePlayerProfile(const SavePlayerProfileRequest& request) override;
    Promise<OverwritePlayerProfileResponse> OverwritePlayerProfile(
        const OverwritePlayerProfileRequest& request) override;
    /// Also drops the client's authorization, which died with the player.
    Promise<> ResetPlayerProfile() override;
    Promise<DefaultMigratePlayerAccountResponse> MigratePlayerAccount(
        const DefaultMigratePlayerAccountRequest& request) override;
    Promise<FacebookAccountExistResponse> FacebookAccountExist(const FacebookAccountExistRequest& request) override;

private:
    template <class Response, class Request>
    Promise<Response> Call(const BackendRoute& route, const Request& request);
    Routine Reset(Promise<> promise);

    Inject<Backend> _backend{this};
    Inject<IRoutineRunner> _routineRunner{this};
    Inject<PlayerProgressionService> _playerProgressionService{this};
};

}  // namespace tarnwick
