/*
 * Turns a request variant into one call on the matching data strategy and answers with a promise,
 * while keeping a shared authorisation state. Request wraps the variant in a Call, Dispatch picks
 * the Send overload by its type, and the strategy's answer leads to OnSucceeded, OnInitialized or
 * OnFailed. A successful sign-in passes through Authorize, which sets the token on the backend
 * client and the flag that Request checks. A 401 clears both, after which OnFailed may sign in
 * with the remembered request and have the same Call dispatched again. Until a sign-in has been
 * remembered, other requests are rejected.
 */
#include "backend/player/backend_request_strategy.h"

#include <tuple>

#include "backend/backend_signals.h"
#include "backend/client/backend.h"
#include "frame/logging/abstract_logger.h"
#include "profile/player_model.h"
#include "profile/player_strategies.h"

namespace tarnwick {

// The step a call has reached, used to label and word its errors. It can differ from what was
// asked: a save whose renewed sign-in fails is logged as InitPlayer.
enum class PendrelBackendRequestType {
    None,
    InitPlayer,
    SavePlayerProfile,
    OverwritePlayerProfile,
    MigratePlayerAccount,
    ResetPlayerProfile,
    FacebookAccountExist
};
TARNWICK_ENUM(PendrelBackendRequestType, None, InitPlayer, SavePlayerProfile, OverwritePlayerProfile,
              MigratePlayerAccount, ResetPlayerProfile, FacebookAccountExist);

namespace {

constexpr std::string_view kLogColour = "cyan";
constexpr int kUnauthorized = 401;

// Gives the text for the log only; the caller receives the error unchanged. 409 and 412 have their
// own wording just for a migration, so a save answered 409 logs the reason phrase.
std::string Explain(const PendrelBackendRequestException& error, PendrelBackendRequestType type) {
    const bool isMigration = type == PendrelBackendRequestType::MigratePlayerAccount;
    switch (error.StatusCode) {
        case 400: return fmt::format("Bad request Message:{}", error.what());
        case kUnauthorized: return "We are no authorized with the backend";
        case 404: return "Not found";
        case 409: return isMigration ? "Migrate same account to facebook" : error.what();
        case 412: return isMigration ? "Account is already a facebook account" : error.what();
        case 503: return "Maintenance backend";
        case 520: return "Uncaught issue";
        case 521: return "Unknown";
        default: return error.what();
    }
}

}  // namespace

/// A request on its way, with the promise that its caller holds.
struct PendrelBackendRequestStrategy::Call {
    PendrelBackendRequest Request;
    Promise<PendrelBackendResponse> Outcome;
    /// The step in progress.
    PendrelBackendRequestType Type = PendrelBackendRequestType::None;
    // True while the call may still sign in and be sent again. An initialisation and a reset leave
    // it false.
    bool RetryRequest = false;
    /// Only the initialisation is sent.
    bool IsReplaced = false;
};

Promise<PendrelBackendResponse> PendrelBackendRequestStrategy::Request(PendrelBackendRequest request) {
    const auto call = std::make_shared<Call>();
    call->Request = std::move(request);
    if (const auto* initialization = std::get_if<InitPlayerRequest>(&call->Request)) {
        // Remembered before the dispatch, because InitializeWithBackend reads this copy and not
        // the call's. Later renewals use it too.
        _initializePlayerRequest = *initialization;
        Dispatch(call);
    } else if (_authorizedWithBackend) {
        // A reset refused with 401 is rejected at once, not replayed after a new sign-in.
        call->RetryRequest = !std::holds_alternative<ResetPlayerProfileRequest>(call->Request);
        Dispatch(call);
    } else if (_initializePlayerRequest) {
        _logger->LogDebugColour(kLogColour, "Request - InitializationWithBackend - Current Init Request");
        call->IsReplaced = true;
        InitializeWithBackend(call);
    } else {
        call->Outcome.Reject("The InitPlayerRequest is null !");
    }
    return call->Outcome;
}

Promise<InitPlayerProfileResponse> PendrelBackendRequestStrategy::SignIn(const InitPlayerRequest& request) {
    _logger->LogDebugColour(kLogColour, "Request - InitializationWithBackend{0}",
                            _authorizedWithBackend ? "" : " - New Init Request");
    _initializePlayerRequest = request;
    const Promise<InitPlayerProfileResponse> answer =
        _pendrelBackendPlayerDataStrategy->InitializePlayerProfile(request);
    // Added before the promise is returned, so these handlers are in place ahead of the caller's.
    // The comparison that Authorize returns is ignored, so a newer backend save still leaves the
    // player authorised here.
    answer.Then(this, [this](const InitPlayerProfileResponse& response) { Authorize(response); });
    answer.Fail(this,
                [this](const Error& error) { HandleRequestErrors(PendrelBackendRequestType::InitPlayer, error); });
    return answer;
}

void PendrelBackendRequestStrategy::SignOutUnless(const InitPlayerRequest& player) {
    // A changed Facebook token counts as another player even under the same identifier. With
    // nothing remembered, nothing is touched.
    if (_initializePlayerRequest && (_initializePlayerRequest->Identifier != player.Identifier ||
                                     _initializePlayerRequest->FacebookToken != player.FacebookToken)) {
        // Without the remembered request no renewal is possible, so requests other than an
        // initialisation fail until the next sign-in.
        _initializePlayerRequest.reset();
        _authorizedWithBackend = false;
        _backend->Authorization.clear();
    }
}

bool PendrelBackendRequestStrategy::IsPendrelBackendLastessSave(const InitPlayerProfileResponse& response) const {
    // Without a local profile there is nothing to compare, so the backend does not count as newer.
    if (!_playerModel->GetPlayerProfile()) {
        return false;
    }
    const auto standing = [this](std::string_view side, const PlayerProfileProperties& properties,
                                 const InventoryEntryList& entries) {
        const int xp = properties.Balance(CurrencyType::Xp);
        _logger->LogDebugColour(kLogColour, "Request - {0} -> Xp:[{1}] LastSaveDate:[{2}] InventoryEntries:[{3}]", side,
                                xp, properties.LastSaveDate, entries.size());
        return std::tuple(xp, properties.LastSaveDate, entries.size());
    };
    const auto local =
        standing("Local", _playerModel->Properties(), _playerModel->GetInventoryModel()->InventoryEntries);
    // Tuples compare from the left, so a later field counts only when the earlier ones are equal.
    // Local 500 xp against 450 keeps the local save ahead whatever the dates; with equal xp and
    // date, 12 backend entries beat 10 local ones. A full tie gives false.
    return local < standing("Backend", response.Profile->Properties, response.Inventory);
}

void PendrelBackendRequestStrategy::Dispatch(const CallPtr& call) {
    std::visit([&](const auto& request) { Send(call, request); }, call->Request);
}

// Both handlers hold the call, which keeps it alive until the answer comes. The member pointer
// picks the one record of the response to fill.
template <class Record>
void PendrelBackendRequestStrategy::Await(const CallPtr& call, const Promise<Record>& answer,
                                          std::optional<Record> PendrelBackendResponse::*place) {
    answer.Then(this, [this, call, place](const Record& record) {
        PendrelBackendResponse response;
        response.*place = record;
        OnSucceeded(call, std::move(response));
    });
    answer.Fail(this, [this, call](const Error& error) { OnFailed(call, error); });
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const ResetPlayerProfileRequest&) {
    call->Type = PendrelBackendRequestType::ResetPlayerProfile;
    // A reset brings no record, so it bypasses Await and resolves with an empty response.
    _pendrelBackendPlayerDataStrategy->ResetPlayerProfile()
        .Then(this, [this, call] { OnSucceeded(call, {}); })
        .Fail(this, [this, call](const Error& error) { OnFailed(call, error); });
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const InitPlayerRequest&) {
    _logger->LogDebugColour(kLogColour, "Request - InitializationWithBackend{0}",
                            _authorizedWithBackend ? "" : " - New Init Request");
    InitializeWithBackend(call);
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const SavePlayerProfileRequest& request) {
    _logger->LogDebugColour(kLogColour, "Request - SavePlayerProfile");
    call->Type = PendrelBackendRequestType::SavePlayerProfile;
    Await(call, _pendrelBackendPlayerDataStrategy->SavePlayerProfile(request),
          &PendrelBackendResponse::SavePlayerProfileResponse);
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const OverwritePlayerProfileRequest& request) {
    _logger->LogDebugColour(kLogColour, "Request - OverridePlayerProfile");
    call->Type = PendrelBackendRequestType::OverwritePlayerProfile;
    Await(call, _pendrelBackendPlayerDataStrategy->OverwritePlayerProfile(request),
          &PendrelBackendResponse::OverwritePlayerProfileResponse);
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const DefaultMigratePlayerAccountRequest& request) {
    _logger->LogDebugColour(kLogColour, "Request - MigratePlayerAccount");
    call->Type = PendrelBackendRequestType::MigratePlayerAccount;
    Await(call, _playerAccountMigrationStrategy->MigratePlayerAccount(request),
          &PendrelBackendResponse::MigratePlayerAccountResponse);
}

void PendrelBackendRequestStrategy::Send(const CallPtr& call, const FacebookAccountExistRequest& request) {
    _logger->LogDebugColour(kLogColour, "Request - FacebookAccountExist");
    call->Type = PendrelBackendRequestType::FacebookAccountExist;
    Await(call, _playerFacebookAccountStrategy->FacebookAccountExist(request),
          &PendrelBackendResponse::FacebookAccountExistResponse);
}

// Needs a remembered request, which each path here has stored or checked first. The call's own
// request stays untouched, so OnInitialized can still dispatch it.
void PendrelBackendRequestStrategy::InitializeWithBackend(const CallPtr& call) {
    call->Type = PendrelBackendRequestType::InitPlayer;
    _pendrelBackendPlayerDataStrategy->InitializePlayerProfile(_initializePlayerRequest.value())
        .Then(this, [this, call](const InitPlayerProfileResponse& response) { OnInitialized(call, response); })
        .Fail(this, [this, call](const Error& error) { OnFailed(call, error); });
}

// Authorises even when the backend's save is the newer; acting on the result is left to the
// caller.
bool PendrelBackendRequestStrategy::Authorize(const InitPlayerProfileResponse& response) {
    const bool isBackendNewer = IsPendrelBackendLastessSave(response);
    _backend->Authorization = fmt::format("bearer {0}", response.Account->Token.value());
    _authorizedWithBackend = true;
    return isBackendNewer;
}

void PendrelBackendRequestStrategy::OnInitialized(const CallPtr& call, const InitPlayerProfileResponse& response) {
    const bool isBackendNewer = Authorize(response);

    // Only an initialisation that the caller asked for is followed by a merge. After any other, staying authorised
    // would let the next save overwrite the newer one.
    const bool wasAskedFor = std::holds_alternative<InitPlayerRequest>(call->Request);
    if (isBackendNewer && !wasAskedFor) {
        _authorizedWithBackend = false;
        _playerModel->IsCrossDeviceDetected = true;
        _noBackendAuthorizationSignal->Dispatch();
        call->Outcome.Reject("Save on the backend is more recent than the local !");
    } else if (wasAskedFor || call->IsReplaced) {
        call->Outcome.Resolve({.InitPlayerProfileResponse = response});
    } else {
        // Reached by a renewed sign-in: the original request is still in the call and is now sent
        // under the new token.
        Dispatch(call);
    }
}

void PendrelBackendRequestStrategy::OnSucceeded(const CallPtr& call, PendrelBackendResponse response) {
    _logger->LogDebugColour(kLogColour, "Request - Succeeded");
    call->Outcome.Resolve(std::move(response));
}

void PendrelBackendRequestStrategy::OnFailed(const CallPtr& call, const Error& error) {
    // Has to run before the test below, because a 401 clears the flag that the test reads.
    HandleRequestErrors(call->Type, error);
    if (_authorizedWithBackend || !call->RetryRequest || !_initializePlayerRequest) {
        call->Outcome.Reject(error);
        return;
    }
    _logger->LogDebugColour(kLogColour, "Request - Failed -> Retry one time");
    // Cleared before the sign-in, so that one call renews at most once. A save answered 401 signs
    // in and is sent again; if that is answered 401 too, the error goes to the caller.
    call->RetryRequest = false;
    InitializeWithBackend(call);
}

void PendrelBackendRequestStrategy::HandleRequestErrors(PendrelBackendRequestType type, const Error& error) {
    // Errors of another kind are not logged here and leave the authorisation as it was.
    const auto refusal = ErrorAs<PendrelBackendRequestException>(error);
    if (!refusal) {
        return;
    }
    if (refusal->StatusCode == kUnauthorized) {
        _authorizedWithBackend = false;
        _backend->Authorization.clear();
    }
    _logger->LogError("RequestErrors [type:{0}]: ({1}) {2}", EnumName(type), refusal->StatusCode,
                      Explain(*refusal, type));
}

}  // namespace tarnwick
