#pragma once

#include <optional>
#include <stdexcept>
#include <variant>

#include "profile/player_messages.h"

namespace tarnwick {

/// Asks the backend to forget the player.
struct ResetPlayerProfileRequest {};

/// A call about the player. One that is given no record is the reset.
using PendrelBackendRequest =
    std::variant<ResetPlayerProfileRequest, InitPlayerRequest, SavePlayerProfileRequest, OverwritePlayerProfileRequest,
                 DefaultMigratePlayerAccountRequest, FacebookAccountExistRequest>;

/// The answer to a call; at most one record is set. If that is the initialisation's although something else was asked
/// for, the request was not sent.
struct PendrelBackendResponse {
    std::optional<tarnwick::InitPlayerProfileResponse> InitPlayerProfileResponse;
    std::optional<tarnwick::SavePlayerProfileResponse> SavePlayerProfileResponse;
    std::optional<tarnwick::OverwritePlayerProfileResponse> OverwritePlayerProfileResponse;
    std::optional<DefaultMigratePlayerAccountResponse> MigratePlayerAccountResponse;
    std::optional<tarnwick::FacebookAccountExistResponse> FacebookAccountExistResponse;
};

/// The gateway refused a call, or was not reached. The message is the status's reason phrase.
class PendrelBackendRequestException : public std::runtime_error {
public:
    PendrelBackendRequestException(const std::string& message, int statusCode)
        : std::runtime_error(message), StatusCode(statusCode) {}

    /// 0 when no response came.
    int StatusCode;
};

}  // namespace tarnwick
