#include "backend/player/backend_player_data_strategy.h"

#include "backend/client/backend_promise.h"
#include "backend/player/backend_request.h"
#include "profile/player_copy_reader.h"
#include "profile/player_progression_service.h"

namespace tarnwick {

/// A sign-in answer, and what makes the player's copy in it unusable. It passes the reader that the device's files
/// pass: read as a player who has nothing, a hollow copy could win the merge and be saved over the device's files.
struct SignInAnswer : InitPlayerProfileResponse {
    /// Empty for a whole copy.
    std::string Flaw;
};

template <>
struct Codec<SignInAnswer> {
    static void Read(SignInAnswer& answer, const Json& json, JsonReader& reader) {
        // A missing member reads as null.
        answer.Flaw = PlayerCopyReader::FlawOfProfile(json["profile"]);
        if (answer.Flaw.empty()) {
            answer.Flaw = PlayerCopyReader::FlawOfEntries(json["inventory"]);
        }
        answer.Received = Json(Json::Object{{"profile", json["profile"]}, {"inventory", json["inventory"]}}).Dump();
        reader.Read<InitPlayerProfileResponse>(answer, json);
        if (answer.Profile) {
            PlayerCopyReader::Settle(*answer.Profile, answer.Inventory, reader.KeptFields());
        }
    }
};

namespace {

BackendRoute Authorized(HttpMethod method, std::string relativeUrl) {
    return {.RelativeUrl = std::move(relativeUrl), .Method = method, .RequiresAuth = true};
}

/// Leaves the body out: it may repeat the request's credentials, and the message is logged.
Error ToRequestException(const BackendError& error) {
    return std::make_exception_ptr(PendrelBackendRequestException(error.StatusMessage, error.StatusCode));
}

}  // namespace

template <class Response, class Request>
Promise<Response> PendrelBackendPlayerDataStrategy::Call(const BackendRoute& route, const Request& request) {
    return StartRequest(*_routineRunner, _backend->ExecuteRequest<Response>(route, Backend::Serialize(request)),
                        ToRequestException);
}

Promise<InitPlayerProfileResponse> PendrelBackendPlayerDataStrategy::InitializePlayerProfile(
    const InitPlayerRequest& request) {
    const BackendRoute route{"player", HttpMethod::Post};
    const Promise<InitPlayerProfileResponse> promise;
    // Held by a pointer, so that the answer's thousands of entries are moved along rather than copied.
    Call<std::shared_ptr<SignInAnswer>>(route, request)
        .Then([promise, status = route.SuccessCode,
               progression = _playerProgressionService.Shared()](const std::shared_ptr<SignInAnswer>& answer) {
            if (!answer || !answer->Account || !answer->Account->Token || !answer->Profile) {
                promise.Reject(PendrelBackendRequestException("The answer lacks the token or the profile", status));
                return;
            }
            // The device's copy stays in play, untouched.
            const std::string flaw =
                answer->Flaw.empty() ? PlayerCopyReader::FlawOfFormat(*answer->Profile, *progression) : answer->Flaw;
            if (!flaw.empty()) {
                promise.Reject(PendrelBackendRequestException("The server's copy of the player " + flaw, status));
            } else {
                promise.Resolve(std::move(*answer));
            }
        })
        .Fail([promise](const Error& error) { promise.Reject(error); });
    return promise;
}

Promise<SavePlayerProfileResponse> PendrelBackendPlayerDataStrategy::SavePlayerProfile(
    const SavePlayerProfileRequest& request) {
    return Call<SavePlayerProfileResponse>(Authorized(HttpMethod::Patch, "player"), request);
}

Promise<OverwritePlayerProfileResponse> PendrelBackendPlayerDataStrategy::OverwritePlayerProfile(
    const OverwritePlayerProfileRequest& request) {
    return Call<OverwritePlayerProfileResponse>(Authorized(HttpMethod::Put, "player"), request);
}

Promise<DefaultMigratePlayerAccountResponse> PendrelBackendPlayerDataStrategy::MigratePlayerAccount(
    const DefaultMigratePlayerAccountRequest& request) {
    return Call<DefaultMigratePlayerAccountResponse>(Authorized(HttpMethod::Put, "player/migrate"), request);
}

Promise<FacebookAccountExistResponse> PendrelBackendPlayerDataStrategy::FacebookAccountExist(
    const FacebookAccountExistRequest& request) {
    return Call<FacebookAccountExistResponse>(Authorized(HttpMethod::Post, "player/exists"), request);
}

Promise<> PendrelBackendPlayerDataStrategy::ResetPlayerProfile() {
    const Promise<> promise;
    _routineRunner->StartRoutine(Reset(promise));
    return promise;
}

Routine PendrelBackendPlayerDataStrategy::Reset(Promise<> promise) {
    const BackendTask<> task = _backend->ExecuteRequest(Authorized(HttpMethod::Delete, "qa/reset"));
    co_await task.Run();
    if (task.HasError()) {
        promise.Reject(ToRequestException(task.Error()));
        co_return;
    }
    _backend->Authorization.clear();
    co_await NextFrame();
    promise.Resolve();
}

}  // namespace tarnwick
