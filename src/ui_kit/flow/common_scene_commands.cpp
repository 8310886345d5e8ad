/*
 * Defines the common scene steps that do more, or less, than load a scene by name.
 */
#include "ui_kit/flow/common_scene_commands.h"

#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "ui_kit/audio/audio_settings.h"

namespace tarnwick {

void LoadLoadingScreenCommand::Execute() {
    // The scene's object must be named like the scene, "LoadingScreen", or this check misses it.
    if (!FindObject(SceneName())) {
        LoadSceneAdditiveCommand::Execute();
    }
}

void LoadCommonAudioCommand::OnSuccess() {
    _audioSettingsService->ApplyAudioSettings();
}

void LoadBlankSceneCommand::Execute() {
    LoadScene(kBlankScene);
}

}  // namespace tarnwick
