/*
 * Runs two animations that draw attention to a button: a pulse of the object itself and a shine
 * that sweeps across it. Both start through StartCallToActionAnimation, which remembers the
 * request and calls the virtual PlayTween. OnEnabled uses that flag to start the animation again
 * after the object was disabled.
 */
#include "economy/call_to_action.h"

#include "engine/reflect/fields.h"
#include "engine/scene/template.h"

namespace tarnwick {

namespace {

constexpr Vec2 kPulseScale{1.1F, 1.1F};
constexpr float kPulseSeconds = 0.3F;

}  // namespace

void DefaultCallToActionView::StartCallToActionAnimation() {
    _tweenStarted = true;
    PlayTween();
}

void DefaultCallToActionView::PlayTween() {
    _tween.Cancel();
    // A cancelled tween may leave the scale partway, and the next loop would then swing from there
    // instead of from 1.
    GetTransform().scale = {1, 1};
    _tween = Tweens::Scale(Object(), kPulseScale, kPulseSeconds).WithEase(EaseType::easeOutQuint).LoopPingPong();
}

void DefaultCallToActionView::OnEnabled() {
    if (_tweenStarted) {
        PlayTween();
    }
}

void TweenCallToActionView::Describe(Fields& fields) {
    fields.Add("callToActionDelay", callToActionDelay);
    fields.Add("callToActionTime", callToActionTime);
    fields.Add("callToActionTemplate", callToActionTemplate);
    fields.Add("callToActionContainer", callToActionContainer);
    fields.Add("startAutomatically", startAutomatically);
}

void TweenCallToActionView::OnStart() {
    if (startAutomatically) {
        StartCallToActionAnimation();
    }
}

void TweenCallToActionView::PlayTween() {
    RemoveShine();
    _schwing = Instantiate(callToActionTemplate, callToActionContainer);
    StartRoutine(Sweep());
}

void TweenCallToActionView::RemoveShine() {
    StopAllRoutines();
    // The member is emptied before the shine is destroyed, so a repeated call finds nothing to do.
    if (const auto shine = std::exchange(_schwing, {})) {
        shine->Destroy();
    }
}

Routine TweenCallToActionView::Sweep() {
    while (true) {
        // The layout must first have sized the container.
        co_await EndOfFrame();
        // Half of both widths together puts the shine just past the edge. A container of 200 and a
        // shine of 40 give 120, so it moves from -120 to 120.
        const float reach = (callToActionContainer->transform.Size().x + _schwing->transform.sizeDelta.x) / 2;
        _schwing->transform.anchoredPosition = {-reach, 0};
        _tween = Tweens::MoveAnchored(_schwing, {reach, 0}, callToActionTime).WithEase(EaseType::easeOutQuint);
        // The tween is not awaited, so its time is part of the delay. With the defaults, about 4
        // of the 5 seconds are a pause.
        co_await Seconds(callToActionDelay);
    }
}

void CallToActionStartCommand::Execute() {
    if (const auto view = _target->GetComponent<ICallToActionView>()) {
        view->StartCallToActionAnimation();
    }
}

}  // namespace tarnwick
