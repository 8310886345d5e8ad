#pragma once

#include <memory>
#include <optional>

#include "backend/player/backend_request.h"
#include "di/inject.h"
#include "engine/event/promise.h"

namespace tarnwick {

class AbstractLogger;
class Backend;
class IPlayerAccountMigrationStrategy;
class IPlayerFacebookAccountStrategy;
class IPlayerProfileDataStrategy;
class PlayerModel;
struct NoBackendAuthorizationSignal;
enum class PendrelBackendRequestType;

/// The way of every player call to the gateway. It keeps the authorisation: a call answered 401 is replayed once after
/// signing in again, unless that shows the backend's save to be newer than the device's.
class PendrelBackendRequestStrategy : public Injectable {
public:
    /// While unauthorised, the last initialisation is sent in the request's place. Without one it fails at once.
    Promise<PendrelBackendResponse> Request(PendrelBackendRequest request = {});
    /// The same for a caller that needs one record of the answer. Without it the request was not sent, so this fails.
    template <class Record>
    Promise<Record> RequestRecord(PendrelBackendRequest request,
                                  std::optional<Record> PendrelBackendResponse::*record) {
        const Promise<Record> promise;
        Request(std::move(request))
            .Then([promise, record](const PendrelBackendResponse& response) {
                if (response.*record) {
                    promise.Resolve(*(response.*record));
                } else {
                    promise.Reject("The request was not sent, because the player had to sign in again");
                }
            })
            .Fail([promise](const Error& error) { promise.Reject(error); });
        return promise;
    }

    /// Signs in. The answer is the data strategy's own, passed on uncopied: it may hold tens of thousands of entries.
    /// The authorisation is set before the caller hears of it.
    Promise<InitPlayerProfileResponse> SignIn(const InitPlayerRequest& request);

    /// Forgets the sign-in of any other player than this, so that no save goes to somebody else's account.
    void SignOutUnless(const InitPlayerRequest& player);

    bool IsAuthorizedWithBackend() const { return _authorizedWithBackend; }
    /// Whether the backend's save is ahead of the device's: by experience, then date, then number of entries.
    bool IsPendrelBackendLastessSave(const InitPlayerProfileResponse& response) const;

private:
    struct Call;
    using CallPtr = std::shared_ptr<Call>;

    void Dispatch(const CallPtr& call);
    void Send(const CallPtr& call, const ResetPlayerProfileRequest& request);
    void Send(const CallPtr& call, const InitPlayerRequest& request);
    void Send(const CallPtr& call, const SavePlayerProfileRequest& request);
    void Send(const CallPtr& call, const OverwritePlayerProfileRequest& request);
    void Send(const CallPtr& call, const DefaultMigratePlayerAccountRequest& request);
    void Send(const CallPtr& call, const FacebookAccountExistRequest& request);
    template <class Record>
    void Await(const CallPtr& call, const Promise<Record>& answer,
               std::optional<Record> PendrelBackendResponse::*place);

    void InitializeWithBackend(const CallPtr& call);
    /// True when the backend's save is the newer.
    bool Authorize(const InitPlayerProfileResponse& response);
    void OnInitialized(const CallPtr& call, const InitPlayerProfileResponse& response);
    void OnSucceeded(const CallPtr& call, PendrelBackendResponse response);
    void OnFailed(const CallPtr& call, const Error& error);
    void HandleRequestErrors(PendrelBackendRequestType type, const Error& error);

    Inject<IPlayerProfileDataStrategy> _pendrelBackendPlayerDataStrategy{this, "PendrelBackendPlayerDataStrategy"};
    Inject<IPlayerAccountMigrationStrategy> _playerAccountMigrationStrategy{this};
    Inject<IPlayerFacebookAccountStrategy> _playerFacebookAccountStrategy{this};
    Inject<Backend> _backend{this};
    Inject<AbstractLogger> _logger{this};
    Inject<NoBackendAuthorizationSignal> _noBackendAuthorizationSignal{this};
    Inject<PlayerModel> _playerModel{this};
    std::optional<InitPlayerRequest> _initializePlayerRequest;
    bool _authorizedWithBackend = false;
};

}  // namespace tarnwick
