/*
 * Loads the completion text into a named container and later plays it from there. Both commands
 * find the container by the same name, so the loading must come before the showing. The completed
 * signal goes out when the tween group ends, or at once if the container is missing.
 */
#include "minigames/frame/forensic/completion_text.h"

#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "frame/logging/abstract_logger.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {
namespace {

constexpr const char* kCompletionTextContainer = "CompletionTextContainer";

}  // namespace

void LoadMinigameCompletionTextCommand::OnSuccess(const std::shared_ptr<Template>& prefab) {
    const Ref<SceneObject> container = FindObject(kCompletionTextContainer);
    if (!container) {
        _logger->LogError("Could not find container for Minigame Completion text");
    }
    Instantiate(prefab, container);
}

void ShowMinigameCompletionTextCommand::Execute() {
    const Ref<SceneObject> container = FindObject(kCompletionTextContainer);
    if (!container) {
        _completionTextAnimationCompletedSignal->Dispatch();
    } else if (const auto animation = container->GetComponentInChildren<TweenGroup>()) {
        // Holds the command beyond Execute, as the listener below calls back into it; OnCompleted
        // gives up the hold.
        Retain();
        Audio::Get().PlaySound(SoundEventNames::GameplayModeFinished);
        // Listens before playing, so that even a group that ends at once is heard.
        animation->OnTweenComplete.AddOnce(this, &ShowMinigameCompletionTextCommand::OnCompleted);
        animation->PlayGroup();
    }
}

void ShowMinigameCompletionTextCommand::OnCompleted() {
    Release();
    _completionTextAnimationCompletedSignal->Dispatch();
}

}  // namespace tarnwick
