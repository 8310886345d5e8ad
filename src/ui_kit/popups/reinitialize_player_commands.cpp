/*
 * Puts off a failure until the popup queue next reports that it has run empty.
 */
#include "ui_kit/popups/reinitialize_player_commands.h"

#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void ReinitializePlayerProfileCommand::Stop(const Error& error) {
    _popupManager->OnQueueEmpty().AddOnce(this, [this, error] { FailWith(error); });
}

}  // namespace tarnwick
