#pragma once

#include <string>

#include "screens/notifications/notification_prompts.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class ApplicationModel;
class AssetCache;
class PlayerModel;
struct AnalyticsOnboardingPlayPressedSignal;
struct AnalyticsOnboardingSignal;
struct GoToSagaMapFromLandingMenuSignal;
struct LaunchOnboardingSignal;
struct ShowLandingLogoSignal;

/// Shows the logo of the player's language on the landing menu, if that is open: the menu's mediator hears it.
class LoadLandingLogoCommand : public Command {
    void Execute() override;

    Inject<AssetCache> _assetCache{this};
    Inject<ShowLandingLogoSignal> _showLandingLogoSignal{this};
};

/// Starts the landing menu's music.
class LoadLandingMenuAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "LandingMenu"; }
    std::string ParentName() const override { return SceneName(); }
};

/// Asks about notifications on the landing menu, once for each installation.
class TryNotificationPermissionsLandingMenuCommand : public TryNotificationPermissionsCommand {
    bool CanShowNotificationPrompt() override;
    void OnAccept() override;
    void OnRefuse() override;

    Inject<AnalyticsOnboardingSignal> _analyticsOnboardingSignal{this};
};

/// Sends the player to the map, or into the tutorial if that is still to be done.
class LandingPlayCommand : public Command {
    void Execute() override;

    Inject<PlayerModel> _playerModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<GoToSagaMapFromLandingMenuSignal> _goToSagaMapFromLandingMenuSignal{this};
    Inject<LaunchOnboardingSignal> _launchOnboardingSignal{this};
    Inject<AnalyticsOnboardingPlayPressedSignal> _analyticsOnboardingPlayPressedSignal{this};
};

}  // namespace tarnwick
