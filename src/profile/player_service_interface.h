#pragma once

#include <string>

#include "backend/client/service.h"
#include "profile/player_strategies.h"

namespace tarnwick {

/// Keeps the player's data on the device and, when it can be reached, at the backend.
class IPlayerService : public IService, public IPlayerProfileDataStrategy {
public:
    using IPlayerProfileDataStrategy::InitializePlayerProfile;

    /// With the social account when a token is held, otherwise as the guest. It gives the copy that the game goes on
    /// with, and fails only when the device's files do.
    virtual Promise<InitPlayerProfileResponse> InitializePlayerProfile() = 0;
    virtual Promise<InitPlayerProfileResponse> InitializePlayerProfileWithGuestAccount() = 0;
    virtual Promise<InitPlayerProfileResponse> InitializePlayerProfileWithFacebookAccount() = 0;

    virtual bool IsAuthorizedWithBackend() const = 0;
    /// As the backend spells it.
    virtual std::string Platform() const = 0;
};

}  // namespace tarnwick
