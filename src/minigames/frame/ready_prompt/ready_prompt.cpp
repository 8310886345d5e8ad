/*
 * Keeps a game covered until a tap, then starts play once the mask has faded and the variant's
 * opening has ended, in whichever order. The tap hides the box and the button and runs the fade,
 * whose end sets a shared flag and asks for the opening. The opening's own end starts a routine
 * that waits for the flag, destroys the prompt and announces the scene ready. Apart from this, the
 * tip mediator fills the mask's tip.
 */
#include "minigames/frame/ready_prompt/ready_prompt.h"

#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/localized_texts.h"
#include "minigames/frame/play_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/loading/transition_views.h"

namespace tarnwick {

void ReadyPromptView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("Root", Root);
    fields.Add("ReadyPromptBox", ReadyPromptBox);
    fields.Add("ReadyPromptButton", ReadyPromptButton);
    fields.Add("maskTransitionView", maskTransitionView);
}

void ReadyPromptMediator::OnRegister() {
    _view->ReadyPromptButton->OnClick.AddOnce(this, &ReadyPromptMediator::Uncover);
    // Connected from the start rather than after the fade, so an opening that ends early is still
    // heard.
    _sceneReadyAnimationCompletedSignal->AddOnce(this, [this] { StartRoutine(StartPlayWhenUncovered()); });
}

void ReadyPromptMediator::Uncover() {
    _view->ReadyPromptButton->SetActive(false);
    _view->ReadyPromptBox->SetActive(false);
    // Connected before the fade starts, so that even a fade that ends at once is noticed.
    _view->maskTransitionView->fadeCompleted.AddOnce(this, &ReadyPromptMediator::OnUncovered);
    _view->maskTransitionView->FadeIn(false);
    Audio::Get().PlaySound(SoundEventNames::ScreenTransition);
}

void ReadyPromptMediator::OnUncovered() {
    // Set before the signals go out, since a listener may end the opening from inside the
    // dispatch.
    _backgroundAnimationCompleted = true;
    _readyPromptAnimationCompletedSignal->Dispatch();
    _startSceneReadyAnimationSignal->Dispatch();
}

Routine ReadyPromptMediator::StartPlayWhenUncovered() {
    while (!_backgroundAnimationCompleted) {
        co_await NextFrame();
    }
    _view->Root->Destroy();
    Audio::Get().PlaySound(SoundEventNames::GameplayModeStart);
    // Last, because its commands may remove the prompt at once.
    _sceneReadySignal->Dispatch();
}

void ReadyPromptTipView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("key", key);
}

void ReadyPromptTipMediator::OnRegister() {
    // Expects to lie below a ReadyPromptView; without one, or without its mask or tip, nothing is
    // changed.
    const auto prompt = _view->Node().GetComponentInParent<ReadyPromptView>();
    const Ref<SceneObject> tip = prompt && prompt->maskTransitionView ? prompt->maskTransitionView->tip : nullptr;
    if (!tip) {
        return;
    }
    tip->SetActive(!_view->key.empty());
    // The tip's own localization looks the new key up again whenever the tables change.
    if (const auto text = tip->GetComponent<LocalizationComponentView>(); text && !_view->key.empty()) {
        text->LocalizationKey = _view->key;
        text->SetText(_localizationManager->GetString(_view->key));
    }
}

}  // namespace tarnwick
