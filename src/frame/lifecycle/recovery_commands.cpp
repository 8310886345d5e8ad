#include "frame/lifecycle/recovery_commands.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "frame/lifecycle/application_signals.h"

namespace tarnwick {

void AbortStartupCommand::Execute() {
    if (!Engine::IsQuitRequested()) {
        // In English, because the texts may be the very thing that failed to load.
        Engine::Get<Device>().ShowFatalError(
            "Tarnwick could not start",
            fmt::format("Some of the game's files could not be loaded. Please install it again.\n\n{}",
                        MessageOf(_failure->error)));
        Engine::RequestQuit(EXIT_FAILURE);
    }
}

void ReturnToLandingMenuCommand::Execute() {
    _reloadLandingMenuSignal->Dispatch();
}

}  // namespace tarnwick
