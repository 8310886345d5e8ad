#pragma once

#include <string>
#include <vector>

#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class AssetCache;
class GameModel;
class IExtendedLocalizationManager;
class IPopupManager;
class MainMenuSectionContainerView;
struct AnalyticsUISignal;
struct GoToSagaMapSignal;
struct StartMainMenuSignal;

/// Loads the case screen's icons.
class PreloadMainMenuAssetsCommand : public Command {
    void Execute() override;

    Inject<AssetCache> _assetCache{this};
};

/// Opens the case screen.
class LoadMainMenuSceneCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "MainMenu"; }
};

/// Loads the case screen's sounds, which starts its playlist.
class LoadMainMenuAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "MainMenu"; }
};

/// Changes to the case screen's everyday tune.
class StartMainMenuMusicCommand : public TriggerPlaylistClipCommand {
    std::string SoundName() const override { return SoundEventNames::MainMenuTrack; }
};

/// Loads the scenes of the sections, and moves their roots into the case screen.
class LoadMainMenuSectionsCommand : public Command {
    void Execute() override;
    void PlaceSection(const std::string& sceneName);

    Inject<IAssetProvider> _assetProvider{this};
    std::vector<std::string> _scenesToLoad{"CrimeScenesSection", "ForensicKitSection", "LaboratorySection",
                                           "SuspectsSection"};
    Ref<MainMenuSectionContainerView> _mainMenuSectionContainerView;
};

/// Every visit starts at the crime scenes.
class SetFirstActiveMainMenuSectionCommand : public Command {
    void Execute() override;

    Inject<GameModel> _gameModel{this};
};

/// Returns to the case screen after a game.
class GoToMainMenuCommand : public Command {
    void Execute() override;

    Inject<StartMainMenuSignal> _startMainMenuSignal{this};
};

/// Asks before leaving the case for the map.
class GoBackToMapWarningCommand : public Command {
    void Execute() override;
    void Leave();

    Inject<IPopupManager> _popupManager{this};
    Inject<AssetCache> _assetCache{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<GoToSagaMapSignal> _goToSagaMapSignal{this};
    Inject<AnalyticsUISignal> _analyticsUISignal{this};
};

/// Stops drawing the case screen, if it is open, while the game is reloaded around it.
class DisableMaimMenuCanvas : public Command {
    void Execute() override;
};

}  // namespace tarnwick
