#pragma once

#include <string>

#include "content/commands/load_asset_commands.h"
#include "di/command.h"

namespace tarnwick {

class IAudioSettingsService;
class IGameBindingsProvider;
class IRoutineRunner;

/// The base of the commands that load a scene from its bundle. A subclass gives `SceneName`.
class SceneCommand : public Command {
protected:
    virtual std::string BundlePrefix() const;
    virtual std::string SceneName() const = 0;
    /// Runs once the scene's objects have woken.
    virtual void OnSuccess() {}

    std::string SceneId() const { return BundlePrefix() + SceneName(); }
    /// Ends the command with the load.
    void Await(const Promise<>& load);

    Inject<IAssetProvider> _assetProvider{this};
};

/// Replaces the open scenes.
class LoadSceneCommand : public SceneCommand {
public:
    void Execute() override;

protected:
    /// Frees the old screen before the new one is read.
    virtual bool LoadBlankSceneInBetween() const { return true; }
    virtual bool CausesOSFontsRegeneration() const { return true; }
    virtual void LoadActualScene();
};

/// Adds a scene to the open ones.
class LoadSceneAdditiveCommand : public SceneCommand {
public:
    void Execute() override;

protected:
    /// Without it the scene's bundle stays open.
    virtual bool AutoCleanup() const { return true; }
};

/// Loads the binding texts that the scene's context will read, then replaces the open scenes.
class LoadSceneWithJSONBindingsCommand : public SceneCommand {
public:
    void Execute() override;

protected:
    /// By default the three texts named after the scene, stored under its name.
    virtual Promise<> LoadGameBindings();
    virtual void OnBindingsSuccess();

    Inject<IGameBindingsProvider> _gameBindingsProvider{this};
};

/// Loads the binding texts that the scene's context will read, then adds the scene to the open ones.
class LoadSceneAdditiveWithJSONBindingsCommand : public LoadSceneWithJSONBindingsCommand {
protected:
    /// Without it the scene's bundle stays open.
    virtual bool AutoCleanup() const { return true; }
    void OnBindingsSuccess() override;
};

/// Instantiates the audio template of the scene `SceneName`, and applies the player's audio settings to it.
class LoadSceneAudioCommand : public InstantiatePrefabFromBundleCommand {
protected:
    virtual std::string SceneName() const = 0;

    std::string BundleId() const override;
    std::string AssetId() const override;
    void OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) override;

private:
    Inject<IAudioSettingsService> _audioSettingsService{this};
};

/// Destroys a scene's root, which may have been kept across scenes, and whatever else is left of that scene.
void UnloadKeptScene(const std::string& rootName, const std::string& sceneName);

}  // namespace tarnwick
