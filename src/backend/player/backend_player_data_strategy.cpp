/*
 * Turns operations on the player's account and profile into gateway requests and answers with
 * promises. Saving, overwriting, migrating and the account check go through Call. Signing in
 * checks the decoded answer before it resolves, and resetting runs its own routine because it also
 * changes the client's authorization. A failed request reaches the caller as a
 * PendrelBackendRequestException.
 */
#include "backend/player/backend_player_data_strategy.h"

#include "backend/client/backend_promise.h"
#include "backend/player/backend_request.h"
#include "backend/player/sign_in_answer.h"
#include "profile/player_progression_service.h"

namespace tarnwick {
namespace {

BackendRoute Authorized(HttpMethod method, std::string relativeUrl) {
    return {.RelativeUrl = std::move(relativeUrl), .Method = method, .RequiresAuth = true};
}

/// Leaves the body out: it may repeat the request's credentials, and the message is logged.
Error ToRequestException(const BackendError& error) {
    // Keeps only the status message and code. The code is 0 when no response came.
    return std::make_exception_ptr(PendrelBackendRequestException(error.StatusMessage, error.StatusCode));
}

}  // namespace

template <class Response, class Request>
Promise<Response> PendrelBackendPlayerDataStrategy::Call(const BackendRoute& route, const Request& request) {
    // The request is serialized here, before the routine starts, so the caller's object is not
    // needed afterwards.
    return StartRequest(*_routineRunner, _backend->ExecuteRequest<Response>(route, Backend::Serialize(request)),
                        ToRequestException);
}

Promise<InitPlayerProfileResponse> PendrelBackendPlayerDataStrategy::InitializePlayerProfile(
    const InitPlayerRequest& request) {
    // Not built with Authorized, since the token comes with this call's answer.
    const BackendRoute route{"player", HttpMethod::Post};
    // The request's own promise yields a SignInAnswer, so the caller gets this second one. The
    // handlers below settle it, passing on a request failure unchanged.
    const Promise<InitPlayerProfileResponse> promise;
    // Read off the frame thread, and held by a pointer, so that the answer's thousands of entries are moved along
    // rather than copied.
    const auto read = [formats = _playerProgressionService->ReadableFormats()](std::string_view body) {
        // The formats were captured when the lambda was made, so the reader does not call the
        // progression service from another thread.
        return std::make_shared<SignInAnswer>(ReadSignInAnswer(body, formats));
    };
    StartRequest(*_routineRunner,
                 _backend->ExecuteRequest<std::shared_ptr<SignInAnswer>>(route, Backend::Serialize(request), read),
                 ToRequestException)
        .Then([promise, status = route.SuccessCode](const std::shared_ptr<SignInAnswer>& answer) {
            // The order matters, as each test guards the next dereference. The request itself
            // succeeded by now, so rejections made here carry the route's success code, and the
            // status alone does not mark them as failures.
            if (!answer || !answer->Account || !answer->Account->Token || !answer->HoldsProfile) {
                promise.Reject(PendrelBackendRequestException("The answer lacks the token or the profile", status));
            } else if (!answer->Copy.Flaw.empty()) {
                // The device's copy stays in play, untouched.
                promise.Reject(
                    PendrelBackendRequestException("The server's copy of the player " + answer->Copy.Flaw, status));
            } else {
                // Only an answer with an empty Flaw gets here, which the dereference of the
                // inventory relies on. The moves empty the shared answer, so no other handler may
                // read its profile, inventory or Received afterwards.
                promise.Resolve(InitPlayerProfileResponse{.Account = answer->Account,
                                                          .Profile = std::move(answer->Copy.Profile),
                                                          .Inventory = std::move(*answer->Copy.Inventory),
                                                          .Received = std::move(answer->Received)});
            }
        })
        .Fail([promise](const Error& error) { promise.Reject(error); });
    return promise;
}

Promise<SavePlayerProfileResponse> PendrelBackendPlayerDataStrategy::SavePlayerProfile(
    const SavePlayerProfileRequest& request) {
    // Saving and overwriting share the path "player", and only the HTTP method tells them apart.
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
    // The routine's copy of the promise settles the one returned here.
    _routineRunner->StartRoutine(Reset(promise));
    return promise;
}

// Does not use StartRequest, because the authorization has to be cleared between the answer and
// the promise's resolution.
Routine PendrelBackendPlayerDataStrategy::Reset(Promise<> promise) {
    const BackendTask<> task = _backend->ExecuteRequest(Authorized(HttpMethod::Delete, "qa/reset"));
    co_await task.Run();
    // A failed reset leaves the authorization in place.
    if (task.HasError()) {
        promise.Reject(ToRequestException(task.Error()));
        co_return;
    }
    // Cleared before the promise resolves, so its handlers do not run with the old player's
    // authorization still set. They run a frame later at the earliest.
    _backend->Authorization.clear();
    co_await NextFrame();
    promise.Resolve();
}

}  // namespace tarnwick
