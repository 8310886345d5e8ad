#include "frame/lifecycle/recovery_commands.h"

#include <cstdlib>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "frame/lifecycle/application_signals.h"

namespace tarnwick {

void AbortStartupCommand::Execute() {
    if (!Engine::IsQuitRequested()) {
        // In English, because the texts may be the very thing that failed to load. Settings and bundles in the data
        // folder take the place of those that ship, so they are as likely a cause as a damaged installation, and
        // installing again leaves them where they are.
        Engine::Get<Device>().ShowFatalError(
            "Tarnwick could not start",
            fmt::format("Some of the game's files or settings could not be loaded.\n\n{0}\n\nIf you have put a "
                        "BuildInfo.json or bundles into {1}, take them out. Otherwise, please install the game again.",
                        MessageOf(_failure->error), Engine::Options().dataFolder.string()));
        Engine::RequestQuit(EXIT_FAILURE);
    }
}

void ReturnToLandingMenuCommand::Execute() {
    _reloadLandingMenuSignal->Dispatch();
}

}  // namespace tarnwick
