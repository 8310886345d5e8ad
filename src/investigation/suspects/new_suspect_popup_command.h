#pragma once

#include "investigation/discoveries/discovery_popup_commands.h"

namespace tarnwick {

class ISuspectModel;
class PlayerModel;

/// Announces a suspect, ahead of any traits. The tutorial introduces its suspects itself.
class NewSuspectPopupCommand : public DiscoveryPopupCommand {
    void Execute() override;

    Inject<ISuspectModel> _suspect{this};
    Inject<PlayerModel> _playerModel{this};
};

}  // namespace tarnwick
