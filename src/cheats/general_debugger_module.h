#pragma once

#include <string>
#include <vector>

#include "cheats/context_debugger_module.h"
#include "engine/event/tracked.h"

namespace tarnwick {

/// The debugger module "general": case downloads, device facts, returns to the landing menu or the map, test
/// notifications, a rewarded video per ad location and the unrestricted-pickups cheat. It registers once common
/// start-up has completed, since most of its commands reach the common services.
class GeneralDebuggerModule : public ContextDebuggerModule, public Tracked {
public:
    void OnLoad() override;
    void OnUnload() override;

    static std::string IsCaseDownloaded(const std::vector<std::string>& argv);
    std::string DownloadCase(const std::vector<std::string>& argv);
    static std::string SupportedTextures(const std::vector<std::string>& argv);
    static std::string ScreenSpecs(const std::vector<std::string>& argv);

private:
    void Register();
    void DownloadCaseNumber(int caseNumber);
    std::string AcceptNotificationPermission();
    /// The location ids of the rewarded videos, when the ad table can be resolved.
    std::vector<std::string> AdLocations();

    std::vector<std::string> _registeredAdLocations;
};

}  // namespace tarnwick
