/*
 * Runs the countdown between the ready prompt and play. The start signal plays the opening tween,
 * its completion starts the Go routine, and that removes the prompt and reports that the scene is
 * ready. Derived mediators supply the texts, and must call the base OnRegister, which is what
 * listens for the start signal.
 */
#include "minigames/frame/ready_prompt/countdown_prompts.h"

#include "case/model/case_model_interface.h"
#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/forensic/minigame_text_key.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/audio/sound_event_names.h"

namespace tarnwick {

void CountdownPromptMediator::OnRegister() {
    _startSceneReadyAnimationSignal->AddOnce(this, &CountdownPromptMediator::Count);
}

void CountdownPromptMediator::Count() {
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptStart);
    // Subscribed before the group plays, so that even a tween that completes at once is noticed.
    _promptView->inTween->OnTweenComplete.AddOnce(this, [this] { StartRoutine(Go()); });
    _promptView->inTween->PlayGroup();
}

Routine CountdownPromptMediator::Go() {
    Audio::Get().StopAllOfSound(SoundEventNames::ReadyPromptStart);
    Audio::Get().PlaySound(SoundEventNames::ReadyPromptGo);
    OnGo();
    if (_promptView->outTween) {
        _promptView->outTween->PlayGroup();
    }
    // Leaves the closing tween one second; a longer one is cut off when the object is destroyed.
    co_await Seconds(1);
    Node().Destroy();
    // Sent after the prompt is dismissed, as its listeners carry on into play.
    _sceneReadyAnimationCompletedSignal->Dispatch();
}

void ReadyPromptHOGView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("CounterText", CounterText);
}

void ReadyPromptHOGMediator::OnRegister() {
    CountdownPromptMediator::OnRegister();
    _view->CounterText->SetText(_localizationManager->GetString("ID_READY_PROMPT_COUNTER_TEXT1"));
}

void ReadyPromptHOGMediator::OnGo() {
    _view->CounterText->SetText(_localizationManager->GetString("ID_READY_PROMPT_COUNTER_TEXT2"));
}

void ReadyPromptMinigameView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("PromptText", PromptText);
}

void ReadyPromptMinigameMediator::OnRegister() {
    CountdownPromptMediator::OnRegister();
    // With no clue under analysis, the prompt keeps the text it already has.
    if (const auto& clue = _caseModel->ForensicsClueBeingAnalyzed) {
        _view->PromptText->SetText(
            _localizationManager->GetString(MinigameTextKey(clue->VO().MinigameMode, "OVERLAY")));
    }
}

}  // namespace tarnwick
