/*
 * Loads scenes from bundles and ties the end of each command to the promise of its load.
 * Preparation such as a blank scene or binding texts comes first, and its success callback starts
 * the real load, which Await follows to the end. A failure in either stage fails the command.
 */
#include "ui_kit/flow/load_scene_commands.h"

#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/file_utils.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/widgets/text_os_font_enforcer.h"

namespace tarnwick {

std::string SceneCommand::BundlePrefix() const {
    return FileUtils::IncludedBundlesPrefix;
}

void SceneCommand::Await(const Promise<>& load) {
    ReleaseOrFailWith(load, &SceneCommand::OnSuccess);
}

void LoadSceneCommand::Execute() {
    if (LoadBlankSceneInBetween()) {
        // Keeps the command alive after Execute returns, until the blank scene is in and
        // LoadActualScene can take over.
        Retain();
        LoadSceneAsync(kBlankScene).Then(this, &LoadSceneCommand::LoadActualScene).Fail(this, &Command::FailWith);
    } else {
        LoadActualScene();
    }
}

void LoadSceneCommand::LoadActualScene() {
    if (CausesOSFontsRegeneration()) {
        TextOSFontEnforcer::RegenerateOSFont();
    }
    // Tests the name and not SceneId, which also contains the bundle prefix.
    if (SceneName().empty()) {
        FailWith(MakeError("Failed to load scene . Not found."));
    } else {
        Await(_assetProvider->LoadScene(SceneId()));
    }
}

void LoadSceneAdditiveCommand::Execute() {
    Await(_assetProvider->LoadSceneAdditive(SceneId(), AutoCleanup()));
}

void LoadSceneWithJSONBindingsCommand::Execute() {
    Retain();
    // The call through this member pointer is virtual, so the additive subclass gets its own
    // OnBindingsSuccess.
    LoadGameBindings().Then(this, &LoadSceneWithJSONBindingsCommand::OnBindingsSuccess).Fail(this, &Command::FailWith);
}

Promise<> LoadSceneWithJSONBindingsCommand::LoadGameBindings() {
    const std::string scene = SceneName();
    // A scene "Map" asks for "Map_MediationBindings", "Map_InjectionBindings" and
    // "Map_CommandBindings".
    return _gameBindingsProvider->LoadBindings(
        scene, FileUtils::GameBindingsBundleId,
        {scene + "_MediationBindings", scene + "_InjectionBindings", scene + "_CommandBindings"});
}

void LoadSceneWithJSONBindingsCommand::OnBindingsSuccess() {
    Await(_assetProvider->LoadScene(SceneId()));
}

void LoadSceneAdditiveWithJSONBindingsCommand::OnBindingsSuccess() {
    Await(_assetProvider->LoadSceneAdditive(SceneId(), AutoCleanup()));
}

std::string LoadSceneAudioCommand::BundleId() const {
    return FileUtils::GetAudioBundleIdForScene(SceneName());
}

std::string LoadSceneAudioCommand::AssetId() const {
    return FileUtils::GameAudioTemplateForScene(SceneName());
}

void LoadSceneAudioCommand::OnAssetLoadSuccess(const std::shared_ptr<Template>& prefab) {
    // The base call has to come first, because it creates the object that the settings are meant
    // for.
    InstantiatePrefabFromBundleCommand::OnAssetLoadSuccess(prefab);
    _audioSettingsService->ApplyAudioSettings();
}

void UnloadKeptScene(const std::string& rootName, const std::string& sceneName) {
    // A missing root is no error: the rest of the scene is still removed.
    if (const auto root = FindObject(rootName)) {
        root->DestroyImmediately();
    }
    Engine::Get<World>().RemoveScene(sceneName);
}

}  // namespace tarnwick
