#pragma once

#include <string>
#include <vector>

#include "cheats/context_debugger_module.h"
#include "engine/event/ref.h"
#include "engine/event/tracked.h"

namespace tarnwick {

class AssetProvider;
class RawImage;

/// The debugger module "general": case downloads, device facts, returns to the landing menu or the map, test
/// notifications, a rewarded video per ad location and the unrestricted-pickups cheat. It registers once common
/// start-up has completed, since most of its commands reach the common services.
class GeneralDebuggerModule : public ContextDebuggerModule, public Tracked {
public:
    void OnLoad() override;
    void OnUnload() override;
    /// The page of glyphs fills up as texts need new ones, and a full one is replaced.
    void Update() override { ShowCurrentFontTexture(); }

    static std::string IsCaseDownloaded(const std::vector<std::string>& argv);
    std::string DownloadCase(const std::vector<std::string>& argv);
    static std::string SupportedTextures(const std::vector<std::string>& argv);
    static std::string ScreenFacts(const std::vector<std::string>& argv);

private:
    void Register();
    void DownloadCaseNumber(int caseNumber);
    std::string AcceptNotificationPermission();
    /// The game's asset provider, when it is the one that reads bundles.
    AssetProvider* Provider();
    /// The location ids of the rewarded videos, when the ad table can be resolved.
    std::vector<std::string> AdLocations();

    std::string ToggleOSFontTexture();
    void ShowCurrentFontTexture();

    std::vector<std::string> _registeredAdLocations;
    /// The plane that shows the font texture, made at the first toggle.
    Ref<RawImage> _fontTextureMeshRenderer;
};

}  // namespace tarnwick
