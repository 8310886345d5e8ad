#pragma once

#include "di/command.h"
#include "profile/player_model.h"

namespace tarnwick {

/// Stops the return to the map when the case was closed by a logout or by a save from another device. Those flows
/// load their own next screen.
class CheckIfFacebookLogoutOrCrossDevicesCommand : public Command {
public:
    void Execute() override {
        if (std::exchange(_playerModel->IsCrossDeviceDetected, false) || !_playerModel->GetPlayerProfile()) {
            Fail();
        }
    }

private:
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
