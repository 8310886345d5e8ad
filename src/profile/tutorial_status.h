#pragma once

#include "frame/lifecycle/application_model.h"
#include "profile/player_model.h"

namespace tarnwick {

/// Whether the first-time tutorial leads the player. It needs a profile.
inline bool IsTutorialRunning(const ApplicationModel& application, const PlayerModel& player) {
    return application.EnabledOnboarding && !player.Properties().IsTutorialCompleted();
}

}  // namespace tarnwick
