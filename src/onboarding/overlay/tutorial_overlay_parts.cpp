#include <cmath>

#include "core/tween/tween_group.h"
#include "engine/platform/input.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "minigames/frame/hints/hint_effects.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/overlay/overlay_entries.h"
#include "onboarding/overlay/tutorial_overlay.h"

namespace tarnwick {

// Arrows.

void TutorialOverlay::PlayArrowAnimation(const Ref<SceneObject>& target) {
    _arrowCoroutine.Stop();
    _arrowCoroutine = StartRoutine(ArrowAimation(target));
}

Routine TutorialOverlay::ArrowAimation(Ref<SceneObject> target) {
    co_await Seconds(0.1F);
    const auto* settings = _model->CurrentSettings();
    const ArrowProperties* arrow = EntryAt(settings ? &settings->Arrows : nullptr, _arrowIndex);
    if (!arrow || !arrow->ArrowEnabled || !target) {
        co_return;
    }
    OnboardingView& view = *_view;
    const Rect shown = CanvasBounds(*target);
    if (view.canvasArrow) {
        view.canvasArrow->GetTransform().SetPosition(view.Root->transform.ToWorld(shown.Center()));
    }
    if (view.hintsArrowAnimation) {
        Transform& graphic = view.hintsArrowAnimation->GetTransform();
        graphic.SetLocalPosition({arrow->ArrowOffsetX, arrow->ArrowOffsetY});
        graphic.rotation = arrow->ArrowRotationZ;
    }
    SetAlpha(view.canvasArrow, 1);
    if (view.hintsArrowAnimation) {
        view.hintsArrowAnimation->Play();
    }
    _arrowIndex += 1;
    _arrowTarget = target;
    // The dialog leaves in view both the control and the arrow, whose bounce reaches further than it stands.
    Rect kept = shown;
    if (view.hintsArrowAnimation) {
        for (const auto& part : view.hintsArrowAnimation->Node().ChildNodes()) {
            const Rect drawn = CanvasBounds(*part);
            constexpr float kBounce = 60;
            kept = kept.Union({drawn.min - Vec2{kBounce, kBounce}, drawn.max + Vec2{kBounce, kBounce}});
        }
    }
    KeepDialogClearOf(kept, Shown::Arrow);
}

void TutorialOverlay::StopArrowAnimation() {
    _arrowCoroutine.Stop();
    _arrowTarget = {};
    ForgetShown(Shown::Arrow);
    SetAlpha(_view->canvasArrow, 0);
    if (_view->hintsArrowAnimation) {
        _view->hintsArrowAnimation->Stop();
    }
}

// Spotlights: the first moves its cursor on after any entry, the second only after one that lights something.

void TutorialOverlay::PlaySpotLight(const Ref<SceneObject>& target, Delegate<> action) {
    StartRoutine(Spotlight(target, std::move(action)));
}

Routine TutorialOverlay::Spotlight(Ref<SceneObject> target, Delegate<> action) {
    co_await EndOfFrame();
    _spotlight.Settle();
    const auto* settings = _model->CurrentSettings();
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    if (!spot) {
        co_return;
    }
    _spotlightIndex += 1;
    if (spot->SpotLightEnabled && target) {
        const Rect shown = CanvasBounds(*target);
        ShowOverlay(spot->SpotLightOpacity);
        _spotlight.Open(_view->Root->transform.ToWorld(shown.Center()), *spot, action);
        KeepDialogClearOf(WorldToCanvas(_spotlight.Hole()).Union(shown), Shown::Spotlight);
    } else if (spot->OverlayEnabled) {
        ShowOverlay(spot->SpotLightOpacity);
    }
}

void TutorialOverlay::HideSpotLight(Delegate<> action) {
    ForgetShown(Shown::Spotlight);
    _spotlight.Close(action);
}

void TutorialOverlay::SecondSpotlight(const Ref<SceneObject>& target) {
    StartRoutine(SecondSpotlightRoutine(target));
}

Routine TutorialOverlay::SecondSpotlightRoutine(Ref<SceneObject> target) {
    co_await EndOfFrame();
    _secondSpotlight.Settle();
    const auto* settings = _model->CurrentSettings();
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    if (!spot || !spot->SpotLightEnabled) {
        co_return;
    }
    _spotlightIndex += 1;
    if (!target) {
        co_return;
    }
    const Rect shown = CanvasBounds(*target);
    _secondSpotlight.Open(_view->Root->transform.ToWorld(shown.Center()), *spot, {});
    KeepDialogClearOf(WorldToCanvas(_secondSpotlight.Hole()).Union(shown), Shown::SecondSpotlight);
}

void TutorialOverlay::HideSecondSpotLight(Delegate<> action) {
    ForgetShown(Shown::SecondSpotlight);
    _secondSpotlight.Close(action);
}

// Focus pulses.

void TutorialOverlay::PlayScaleAnimation(const Ref<SceneObject>& target) {
    const auto* settings = _model->CurrentSettings();
    const FocusScaleProperties* focus = EntryAt(settings ? &settings->Focus : nullptr, _focusIndex);
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    if (!focus || !focus->FocusScaleEnabled || !target || !up || !down || up->tweenParameter.empty() ||
        down->tweenParameter.empty()) {
        return;
    }
    for (const Ref<TweenGroup>& group : {up, down}) {
        group->tweenParameter.front()->target = target;
        if (auto* tween = FirstTween(group)) {
            tween->duration = focus->FocusSpeed;
        }
    }
    if (auto* grow = FirstTween(up)) {
        grow->FromVector3 = {1, 1, 1};
        grow->ToVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
    }
    if (auto* shrink = FirstTween(down)) {
        shrink->FromVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
        shrink->ToVector3 = {1, 1, 1};
    }
    up->OnTweenComplete.Add(this, &TutorialOverlay::OnScaleCompleteUpTween);
    up->PlayGroup();
    _focusIndex += 1;
}

void TutorialOverlay::OnScaleCompleteUpTween() {
    _view->scaleUpTweenGroup->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteUpTween);
    _view->scaleDownTweenGroup->OnTweenComplete.Add(this, &TutorialOverlay::OnScaleCompleteDownTween);
    _view->scaleDownTweenGroup->PlayGroup();
}

void TutorialOverlay::OnScaleCompleteDownTween() {
    _view->scaleDownTweenGroup->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteDownTween);
    _view->scaleUpTweenGroup->OnTweenComplete.Add(this, &TutorialOverlay::OnScaleCompleteUpTween);
    _view->scaleUpTweenGroup->PlayGroup();
}

void TutorialOverlay::StopScaleAnimation() {
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    if (!up || !down) {
        return;
    }
    up->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteUpTween);
    down->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteDownTween);
    if (down->IsPlaying()) {
        down->CancelAll(false);
    }
    if (up->IsPlaying()) {
        up->CancelAll(false);
    }
    if (!up->tweenParameter.empty()) {
        if (const Ref<SceneObject> target = up->tweenParameter.front()->target) {
            target->transform.scale = {1, 1};
        }
        up->tweenParameter.front()->target = {};
    }
    if (!down->tweenParameter.empty()) {
        down->tweenParameter.front()->target = {};
    }
}

// The pinch hint.

void TutorialOverlay::PlacePinch(Vec2 position) {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    const Ref<SceneObject> holder = pinch ? pinch->Node().Parent() : Ref<SceneObject>{};
    if (!holder) {
        return;
    }
    holder->transform.SetLocalPosition(position);
    // The hint's rectangle spans the fingertips at their widest.
    ForgetShown(Shown::Pinch);
    KeepDialogClearOf(CanvasBounds(pinch->Node()), Shown::Pinch);
}

void TutorialOverlay::ShowPinch(bool pinchIn) {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    if (!pinch) {
        return;
    }
    _pinchRoutine.Stop();
    _pinchIn = pinchIn;
    pinch->SetActive(true);
    SetAlpha(pinch->GetComponent<CanvasGroup>(), 1);
    pinch->transitionCompleted.Add(this, &TutorialOverlay::OnCompletePinchAnimation);
    if (pinchIn) {
        pinch->OnPinchIn(false);
    } else {
        pinch->OnPinchOut(false);
    }
}

void TutorialOverlay::OnCompletePinchAnimation(const std::string& /*key*/) {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    if (!pinch) {
        return;
    }
    if (_pinchIn) {
        pinch->OnPinchIn(false);
    } else {
        pinch->OnPinchOut(false);
    }
}

void TutorialOverlay::StopPinch() {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    if (!pinch) {
        return;
    }
    // The hint goes at once; its animation is reset once it has come to rest.
    SetAlpha(pinch->GetComponent<CanvasGroup>(), 0);
    pinch->transitionCompleted.Remove(this, &TutorialOverlay::OnCompletePinchAnimation);
    ForgetShown(Shown::Pinch);
    _pinchRoutine = StartRoutine(StopPinchanimation());
}

Routine TutorialOverlay::StopPinchanimation() {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    while (pinch && pinch->IsAnimated()) {
        co_await NextFrame();
    }
    if (pinch) {
        pinch->OnReset();
        pinch->SetActive(false);
    }
}

float TutorialOverlay::OnPinch(const Touch& touchZero, const Touch& touchOne) {
    const Vec2 previousZero = touchZero.Position - touchZero.DeltaPosition;
    const Vec2 previousOne = touchOne.Position - touchOne.DeltaPosition;
    return (touchZero.Position - touchOne.Position).Length() - (previousZero - previousOne).Length();
}

}  // namespace tarnwick
