/*
 * Runs the main loading cover from the transition requests, and records the requests for the modal
 * one. A main request stores its direction and clears the ready flag in the shared model, then
 * fades the mask and the loading text. The end of the mask's fade raises the completion signal and
 * sets the flag again. The input block that a cover sets is lifted once the flag is set and the
 * loading text is inactive.
 */
#include "ui_kit/loading/loading_screen.h"

#include "core/tween/tween_group.h"
#include "di/injector.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/text/text.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/loading/loading_labels.h"

namespace tarnwick {

void MainLoadingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("maskTransitionView", maskTransitionView);
    fields.Add("loadingView", loadingView);
    fields.Add("canvasGroup", canvasGroup);
}

void MainLoadingMediator::OnRegister() {
    _startTransitionSignal->Add(this, &MainLoadingMediator::OnTransitionRequested);
    // The loading view must have its fade-in group by now, set in the template or found when it
    // was created.
    _view->loadingView->fadeInTweenGroup->OnTweenComplete.Add(this, &MainLoadingMediator::OnLoadingFadeInComplete);
    _view->maskTransitionView->fadeCompleted.Add(this, &MainLoadingMediator::OnFadeCompleted);
    _tipReceiverRegistry->Add(*this);
}

void MainLoadingMediator::DisplayTip(const std::string& tip) {
    _view->maskTransitionView->tipText->SetText(tip);
    _view->maskTransitionView->tip->SetActive(!tip.empty());
}

void MainLoadingMediator::OnTransitionRequested(TransitionType type, TransitionDirection direction, bool instant) {
    // Without this check a `Default` direction would reach the else branch below and play as a
    // reveal.
    if (type != TransitionType::MainLoading || direction == TransitionDirection::Default) {
        return;
    }
    _loadingScreenModel->MainLoadingTransitionDirection = direction;
    _loadingScreenModel->IsMainLoadingTransitionReady = false;
    Audio::Get().PlaySound(SoundEventNames::ScreenTransition);
    if (direction == TransitionDirection::Out) {
        Cover(instant);
    } else {
        Reveal(instant);
    }
}

void MainLoadingMediator::Cover(bool instant) {
    SetBlocking(true);
    _view->maskTransitionView->FadeOut(instant);
    // Comes before the fade, which does nothing on an inactive object.
    _view->loadingView->SetActive(true);
    _view->loadingView->FadeOut(instant);
    // Clears the last tip before asking for a new one, so that no old tip stays if nobody answers.
    DisplayTip({});
    _needsTip.Dispatch({this, *this});
}

void MainLoadingMediator::Reveal(bool instant) {
    _view->maskTransitionView->FadeIn(instant);
    // If the text is inactive already, this does nothing, and the end of the mask's fade is enough
    // to lift the block.
    _view->loadingView->FadeIn(instant);
}

void MainLoadingMediator::OnFadeCompleted() {
    _transitionCompletedSignal->Dispatch();
    _loadingScreenModel->IsMainLoadingTransitionReady = true;
    UnblockIfRevealed();
}

void MainLoadingMediator::OnLoadingFadeInComplete() {
    _view->loadingView->SetActive(false);
    UnblockIfRevealed();
}

void MainLoadingMediator::UnblockIfRevealed() {
    // Either fade may end last, so both handlers come here. A finished cover sets the flag too;
    // the text's active state tells it from a finished reveal.
    if (_loadingScreenModel->IsMainLoadingTransitionReady && !_view->loadingView->Node().IsActiveSelf()) {
        SetBlocking(false);
    }
}

// The global block is not enough: a screen lifts it on arrival, even if it leaves the cover to a cutscene.
void MainLoadingMediator::SetBlocking(bool blocking) {
    _view->canvasGroup->BlocksRaycasts = blocking;

    // The cover is older than the service.
    if (const auto backButton = Injector::CrossContext().TryGet<IBackButtonPressedService>()) {
        const Action listener(this, &MainLoadingMediator::IgnoreBackButton);
        // Removing first keeps one registration at most when one cover follows another.
        backButton->UnregisterLatest(listener);
        if (blocking) {
            backButton->Register(listener, "MainLoading", kBlockedInputPriority);
        }
    }
}

void ModalLoadingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("loadingLogo", loadingLogo);
    fields.Add("fadeTransitionView", fadeTransitionView);
    fields.Add("canvasGroup", canvasGroup);
}

void ModalLoadingMediator::OnTransitionRequested(TransitionType type, TransitionDirection direction, bool /*instant*/) {
    // Both mediators listen to the same signal, so each checks the type before it touches the
    // model.
    if (type == TransitionType::ModalLoading && direction != TransitionDirection::Default) {
        _loadingScreenModel->ModalLoadingTransitionDirection = direction;
        _loadingScreenModel->IsModalLoadingTransitionReady = false;
    }
}

}  // namespace tarnwick
