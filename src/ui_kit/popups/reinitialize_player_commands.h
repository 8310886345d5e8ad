#pragma once

#include "profile/initialize_player_commands.h"

namespace tarnwick {

class IPopupManager;

/// The same for a chain that has already unloaded the screen: a failure runs the chain's recovery, once the player
/// has closed the popup that the recovery would sweep away.
class ReinitializePlayerProfileCommand : public InitializePlayerProfileCommand {
private:
    void Stop(const Error& error) override;

    Inject<IPopupManager> _popupManager{this};
};

}  // namespace tarnwick
