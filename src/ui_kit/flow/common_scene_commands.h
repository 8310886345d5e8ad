#pragma once

#include <string>

#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

/// Loads the cover. It outlives every scene, so only the first run loads it; a run during that load joins it.
class LoadLoadingScreenCommand : public LoadSceneAdditiveCommand {
    void Execute() override;
    std::string SceneName() const override { return "LoadingScreen"; }
};

/// Loads the views that every screen shares.
class LoadCommonViewsCommand : public LoadSceneAdditiveCommand {
    std::string SceneName() const override { return "CommonViews"; }
};

/// Removes the views that every screen shares.
class UnloadCommonViewsSceneCommand : public Command {
    void Execute() override { UnloadKeptScene("CommonViews", "CommonViews"); }
};

/// Loads the sounds and playlists, for the whole run.
class LoadCommonAudioCommand : public LoadSceneAdditiveCommand {
    std::string SceneName() const override { return "CommonAudio"; }
    bool AutoCleanup() const override { return false; }
    void OnSuccess() override;

    Inject<IAudioSettingsService> _audioSettingsService{this};
};

/// Replaces the open scenes by nothing, at once.
class LoadBlankSceneCommand : public Command {
    void Execute() override;
};

/// Opens the age gate.
class LoadAgeGateSceneCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "AgeGate"; }
};

/// Opens the landing menu.
class LoadLandingMenuSceneCommand : public LoadSceneCommand {
    std::string SceneName() const override { return "LandingMenu"; }
    bool LoadBlankSceneInBetween() const override { return false; }
};

}  // namespace tarnwick
