/*
 * Adds a script command that shows a freshly made settings popup at once through the cross
 * context's popup manager.
 */
#include "di/injector.h"
#include "driver/commands/commands.h"
#include "screens/popups/popup_manager_interfaces.h"
#include "screens/settings/settings_popup.h"

namespace tarnwick {

void AddPopupCommands(CommandTable& commands) {
    commands.Add("open-settings", [](GameDriver&, const ScriptStep&) {
        Injector::CrossContext().Get<IPopupManager>()->ShowNow(MakeSettingsPopup());
    });
}

}  // namespace tarnwick
