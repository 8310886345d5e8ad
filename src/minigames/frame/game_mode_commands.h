#pragma once

#include <string>
#include <vector>

#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/flow/load_scene_commands.h"

namespace tarnwick {

class AbstractLogger;
class AssetCache;
class ICaseModel;

/// The ids of the mediation, injection and command texts of each name, in the order of the names.
std::vector<std::string> BindingIdsOf(const std::vector<std::string>& names);

/// Replaces the open scenes by that of the selected crime scene's mode.
class LoadGameModeCommand : public LoadSceneWithJSONBindingsCommand {
    std::string SceneName() const override;
    Promise<> LoadGameBindings() override;

    Inject<ICaseModel> _caseModel{this};
    Inject<AbstractLogger> _logger{this};
};

/// Loads the sounds that every game shares.
class LoadGameplayCommonAudioCommand : public LoadSceneAudioCommand {
    std::string SceneName() const override { return "GameplayCommon"; }
};

/// Loads the sounds of the selected crime scene's mode.
class LoadGameModeAudioCommand : public LoadSceneAudioCommand {
    void Execute() override;
    std::string SceneName() const override;

    Inject<ICaseModel> _caseModel{this};
};

/// Starts the music of play.
class PlayMinigameMusicCommand : public ChangePlayListCommand {
    std::string SoundName() const override { return SoundEventNames::GameplayMusicPlaylist; }
};

/// Caches the sprites that games show.
class PreloadGameplayAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AssetCache> _assetCache{this};
};

/// Drops them again.
class UnloadGameplayAssetsCommand : public Command {
public:
    void Execute() override;

private:
    Inject<AssetCache> _assetCache{this};
};

}  // namespace tarnwick
