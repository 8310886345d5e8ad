/*
 * Runs a chain of timed fades that shows one splash image after another and then signals the end.
 * Play waits and fades out; the end of that fade swaps the sprite and, after the interval, fades
 * in; the end of the fade-in calls Play again. The index carries the progress between these
 * callbacks.
 */
#include "screens/landing/splash_screen.h"

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/ui/layout/fitters.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

void SplashScreenView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("splashDuration", _splashDuration);
    fields.Add("splashIntervalDuration", _splashIntervalDuration);
    fields.Add("splashScreens", _splashScreens);
    fields.Add("fadeInTweenGroup", _fadeInTweenGroup);
    fields.Add("fadeOutTweenGroup", _fadeOutTweenGroup);
    fields.Add("backgroundColorAfterFirstScreen", _backgroundColorAfterFirstScreen);
    fields.Add("backgroundImage", _backgroundImage);
    // The template reaches the two callbacks by these names, so renaming one here alone would stop
    // the chain.
    fields.Method("OnFadeOutComplete", this, &SplashScreenView::OnFadeOutComplete);
    fields.Method("OnFadeInComplete", this, &SplashScreenView::OnFadeInComplete);
}

// Both arguments are taken by value, so the suspended routine keeps its own copies.
Routine SplashScreenView::FadeAfter(float seconds, Ref<TweenGroup> fade) {
    co_await Seconds(seconds);
    fade->PlayGroup();
}

void SplashScreenView::OnFadeOutComplete() {
    // With two listed sprites the third fade-out ends the splash, and with an empty list the first
    // one does.
    if (_index == _splashScreens.size()) {
        OnSplashComplete.Dispatch();
        return;
    }
    GetComponent<Image>()->SetSprite(_splashScreens[_index++]);
    GetComponent<AspectRatioFitter>()->Mode = AspectMode::EnvelopeParent;
    StartRoutine(FadeAfter(_splashIntervalDuration, _fadeInTweenGroup));
}

void SplashScreenView::OnFadeInComplete() {
    _backgroundImage->SetColor(_backgroundColorAfterFirstScreen);
    Play();
}

void SplashScreenMediator::OnRegister() {
    _view->OnSplashComplete.AddOnce(this, [this] { _splashScreenCompletedSignal->Dispatch(); });
    _view->Play();
}

}  // namespace tarnwick
