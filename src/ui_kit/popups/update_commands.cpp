/*
 * Does nothing for a current build; otherwise retains itself with no release, lifts the global
 * input block and then passes on the store's address.
 */
#include "ui_kit/popups/update_commands.h"

#include "backend/backend_signals.h"
#include "config/build_info.h"
#include "ui_kit/input/input_signals.h"

namespace tarnwick {

void VerifyIfAppUpdateIsRequiredCommand::Execute() {
    if (BuildInfo::AppNeedsUpdate()) {
        Retain();
        _disableGlobalInputBlockingSignal->Dispatch();
        _forceUpdateSignal->Dispatch(BuildInfo::GooglePlayStoreURL());
    }
}

}  // namespace tarnwick
