#include "frame/lifecycle/recovery_commands.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "frame/lifecycle/application_signals.h"

namespace tarnwick {

void AbortStartupCommand::Execute() {
    if (Engine::IsQuitRequested()) {
        return;
    }
    // In English, because the texts may be the very thing that failed to load. Settings and bundles in the data folder
    // take the place of those that ship, and installing again would leave them where they are, so where there are
    // any they are named instead.
    const std::filesystem::path& folder = Engine::Options().dataFolder;
    const std::string cause = MessageOf(_failure->error);
    std::vector<std::string> own;
    // The device's own files are in every data folder that has been played in, so they are named only as the cause.
    for (const std::filesystem::path& path : {folder / "preferences.json", folder / "keyChainStore.dat"}) {
        if (cause.starts_with(path.string() + " ")) {
            own.push_back(path.string());
        }
    }
    for (const bool deviceFileCaused = !own.empty();
         const std::filesystem::path& path : {folder / "BuildInfo.json", folder / "bundle"}) {
        if (std::error_code ignored; !deviceFileCaused && std::filesystem::exists(path, ignored)) {
            own.push_back(path.string());
        }
    }
    Engine::Get<Device>().ShowFatalError(
        "Tarnwick could not start",
        own.empty() ? fmt::format("Some of the game's files could not be loaded. Please install it again.\n\n{}", cause)
                    : fmt::format("{0}\n\nThis may come of what has been put into the game's data folder: {1}. "
                                  "Mend it or take it out, and start the game again.",
                                  cause, fmt::join(own, " and ")));
    Engine::RequestQuit(EXIT_FAILURE);
}

void ReturnToLandingMenuCommand::Execute() {
    _reloadLandingMenuSignal->Dispatch();
}

}  // namespace tarnwick
