/*
 * Runs the arrow, the two spotlights, the focus pulse and the pinch hint. Arrows and lights start
 * as routines that wait briefly, take the entry under their cursor, measure their targets on the
 * canvas and record the area that the dialog must leave clear. From then on one shared layout
 * handler refits them as their targets move, and it removes itself when no light is open and no
 * arrow has a target. The pulse and the pinch hint loop through completion callbacks, so stopping
 * them means unsubscribing as well as ending the animation.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "core/tween/tween_group.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/scene_object.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/overlay/overlay_entries.h"
#include "onboarding/overlay/tutorial_overlay.h"
#include "ui_kit/widgets/hints_arrow_animation.h"

namespace tarnwick {

namespace {

/// How far the arrow's bounce takes it from where it stands, on the tutorial's canvas.
constexpr float kArrowBounce = 40;

}  // namespace

// Arrows.

void TutorialOverlay::PlayArrowAnimation(const Ref<SceneObject>& target) {
    // A second call within the wait replaces the first, which then uses up no entry.
    _arrowCoroutine.Stop();
    _arrowCoroutine = StartRoutine(ArrowAimation(target));
}

Routine TutorialOverlay::ArrowAimation(Ref<SceneObject> target) {
    co_await Seconds(0.1F);
    // Settings and cursor are read after the wait, so the entry is that of the sub-step running by
    // then.
    const auto* settings = _model->CurrentSettings();
    const ArrowProperties* arrow = EntryAt(settings ? &settings->Arrows : nullptr, _arrowIndex);
    if (!arrow || !arrow->ArrowEnabled || !target) {
        co_return;
    }
    // The cursor moves on just for an arrow that shows; a disabled entry or a missing target
    // leaves it where it is.
    _arrowIndex += 1;
    _arrowTarget = target;
    _arrowTurn = arrow->ArrowRotationZ;
    // The list form of `CanvasBounds` serves even a single target because it is the one that
    // allows for a pulse.
    PlaceArrow(CanvasBounds(std::vector{target}).value_or(Rect{}));
    SetAlpha(_view->canvasArrow, 1);
    if (_view->hintsArrowAnimation) {
        _view->hintsArrowAnimation->Play();
    }
    Follow();
}

// Works in two moves: the arrow's holder goes to the target's centre, then the graphic is set back
// from there against the way it points.
void TutorialOverlay::PlaceArrow(const Rect& shown) {
    OnboardingView& view = *_view;
    _arrowShown = shown;
    // The graphic points down before it turns.
    const float turn = _arrowTurn * std::numbers::pi_v<float> / 180;
    // A turn of 0 gives (0, -1), down; 90 gives (1, 0), right; 180 gives (0, 1), up.
    const Vec2 pointing{std::sin(turn), -std::cos(turn)};
    if (view.canvasArrow) {
        view.canvasArrow->GetTransform().SetPosition(view.Root->transform.ToWorld(shown.Center()));
    }
    if (view.hintsArrowAnimation) {
        // Its point is where it stands: on the target's edge on the side that it comes from, just inside, whatever
        // the target's size.
        constexpr float kInside = 0.8F;
        const Vec2 half = shown.Size() / 2;
        // The reach is the distance from the centre to the first edge met along the pointing line.
        // For a target of 200 by 80 and a turn of 0 it is 40, so the graphic stands 32 above the
        // centre, 8 inside the top edge. At 45 degrees the sides are 141 away and the top 57, and
        // the top wins. A direction near zero is skipped to avoid dividing by it; the other is
        // then close to 1, so the starting maximum never remains.
        float reach = std::numeric_limits<float>::max();
        if (std::abs(pointing.x) > 1e-3F) {
            reach = std::min(reach, half.x / std::abs(pointing.x));
        }
        if (std::abs(pointing.y) > 1e-3F) {
            reach = std::min(reach, half.y / std::abs(pointing.y));
        }
        Transform& graphic = view.hintsArrowAnimation->GetTransform();
        graphic.SetLocalPosition(pointing * (-reach * kInside));
        graphic.rotation = _arrowTurn;
    }
    // The dialog leaves in view both the control and the arrow, whose bounce takes it along the way it points.
    Rect kept = shown;
    if (view.hintsArrowAnimation) {
        const Vec2 bounce = pointing * kArrowBounce;
        // The parts are measured after the graphic has been moved and turned above, as their
        // bounds follow from it. The bounce counts both ways: pointing down, a part drawn from 50
        // to 110 keeps 10 to 150 clear.
        for (const auto& part : view.hintsArrowAnimation->Node().ChildNodes()) {
            const Rect drawn = CanvasBounds(*part);
            kept = kept.Union(drawn)
                       .Union({drawn.min - bounce, drawn.max - bounce})
                       .Union({drawn.min + bounce, drawn.max + bounce});
        }
    }
    // The old area goes first, or the dialog would go on avoiding the place that the arrow has
    // left.
    ForgetShown(Shown::Arrow);
    KeepDialogClearOf(kept, Shown::Arrow);
}

void TutorialOverlay::Follow() {
    // The flag keeps the handler subscribed once, however many lights and arrows ask for it.
    if (!_following) {
        _following = true;
        Engine::On(FramePhase::Layout).Add(this, &TutorialOverlay::FollowTargets);
    }
}

void TutorialOverlay::FollowTargets() {
    // With nothing left to follow the handler takes itself off; the next `Follow` adds it again.
    if (!_spotlight.IsOpen() && !_secondSpotlight.IsOpen() && !_arrowTarget) {
        Engine::On(FramePhase::Layout).Remove(this, &TutorialOverlay::FollowTargets);
        _following = false;
        return;
    }
    // A move of less than this, on the canvas, is left alone.
    constexpr float kMoved = 2;
    // Both corners are compared, so growing counts as moving. The comparison is with the last
    // placing, not the last frame, so a slow drift adds up: at 1 a frame, the third frame refits.
    const auto moved = [](const Rect& now, const Rect& before) {
        return (now.min - before.min).Length() > kMoved || (now.max - before.max).Length() > kMoved;
    };
    if (const auto shown = CanvasBounds(_lit);
        shown && _spotlight.IsOpen() && !LightsOwnPart(_lit) && moved(*shown, _litShown)) {
        _litShown = *shown;
        // The light takes its area in world space. The hole is read back after fitting, and joined
        // with the target so that the dialog clears whichever reaches further.
        _spotlight.Fit(CanvasToWorld(*shown));
        ForgetShown(Shown::Spotlight);
        KeepDialogClearOf(WorldToCanvas(_spotlight.Hole()).Union(*shown), Shown::Spotlight);
    }
    if (const auto shown = CanvasBounds(_secondLit);
        shown && _secondSpotlight.IsOpen() && !LightsOwnPart(_secondLit) && moved(*shown, _secondShown)) {
        _secondShown = *shown;
        _secondSpotlight.Fit(CanvasToWorld(*shown));
        // Each light has its own tag, so refitting one leaves the other's area in place.
        ForgetShown(Shown::SecondSpotlight);
        KeepDialogClearOf(WorldToCanvas(_secondSpotlight.Hole()).Union(*shown), Shown::SecondSpotlight);
    }
    // While a new arrow waits, `_arrowTarget` may still be the one before it, so nothing is moved
    // until the routine is done.
    if (_arrowTarget && !_arrowCoroutine.IsRunning()) {
        if (const auto shown = CanvasBounds(std::vector{_arrowTarget}); shown && moved(*shown, _arrowShown)) {
            PlaceArrow(*shown);
        }
    }
}

std::optional<Vec2> TutorialOverlay::ArrowTip() const {
    if (!_arrowTarget || !_view->hintsArrowAnimation || !_view->canvasArrow || _view->canvasArrow->Alpha <= 0) {
        return std::nullopt;
    }
    // The graphic's own position is its point, as `PlaceArrow` sets it on the target's edge.
    return _view->Root->transform.ToLocal(_view->hintsArrowAnimation->GetTransform().Position());
}

void TutorialOverlay::StopArrowAnimation() {
    // Stopping the routine keeps an arrow that is still waiting from showing later; clearing the
    // target lets the layout handler retire.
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
    PlaySpotLight(std::vector{target}, std::move(action));
}

void TutorialOverlay::PlaySpotLight(std::vector<Ref<SceneObject>> targets, Delegate<> action) {
    // Finished handles are dropped here, which keeps the list short; its readers check whether
    // each one still runs.
    std::erase_if(_lightsToPlace, [](const RoutineHandle& light) { return !light.IsRunning(); });
    _lightsToPlace.push_back(StartRoutine(Spotlight(std::move(targets), std::move(action))));
}

// The targets and the action are held by value because the routine resumes after its caller has
// returned.
Routine TutorialOverlay::Spotlight(std::vector<Ref<SceneObject>> targets, Delegate<> action) {
    co_await EndOfFrame();
    _spotlight.Settle();
    const auto* settings = _model->CurrentSettings();
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    if (!spot) {
        co_return;
    }
    _spotlightIndex += 1;
    // Measured after the frame's end, so the light opens where this frame leaves its targets.
    const std::optional<Rect> shown = CanvasBounds(targets);
    // An enabled light with no target left falls through to the plain overlay, if the entry asks
    // for that, and otherwise changes nothing on screen.
    if (spot->SpotLightEnabled && shown) {
        ShowOverlay(spot->SpotLightOpacity);
        _lit = std::move(targets);
        _litShown = *shown;
        _spotlight.Open(CanvasToWorld(*shown), *spot, action);
        // The hole is read after `Open`, which sets it.
        KeepDialogClearOf(WorldToCanvas(_spotlight.Hole()).Union(*shown), Shown::Spotlight);
        Follow();
    } else if (spot->OverlayEnabled) {
        ShowOverlay(spot->SpotLightOpacity);
    }
}

void TutorialOverlay::HideSpotLight(Delegate<> action) {
    ForgetShown(Shown::Spotlight);
    // With no targets there are no bounds, so the layout handler cannot refit the hole while it
    // closes.
    _lit.clear();
    _spotlight.Close(action);
}

void TutorialOverlay::SecondSpotlight(const Ref<SceneObject>& target) {
    SecondSpotlight(std::vector{target});
}

void TutorialOverlay::SecondSpotlight(std::vector<Ref<SceneObject>> targets) {
    std::erase_if(_lightsToPlace, [](const RoutineHandle& light) { return !light.IsRunning(); });
    _lightsToPlace.push_back(StartRoutine(SecondSpotlightRoutine(std::move(targets))));
}

Routine TutorialOverlay::SecondSpotlightRoutine(std::vector<Ref<SceneObject>> targets) {
    co_await EndOfFrame();
    _secondSpotlight.Settle();
    const auto* settings = _model->CurrentSettings();
    // Both lights draw on one list and one cursor: if the first light takes entry 0, the second
    // takes entry 1. The order in which they resume decides which gets which.
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    if (!spot || !spot->SpotLightEnabled) {
        co_return;
    }
    // An enabled entry is used up even if no target turns out to be there.
    _spotlightIndex += 1;
    const std::optional<Rect> shown = CanvasBounds(targets);
    if (!shown) {
        co_return;
    }
    _secondLit = std::move(targets);
    _secondShown = *shown;
    // Unlike the first light, this one leaves the overlay's opacity alone and reports no
    // completion.
    _secondSpotlight.Open(CanvasToWorld(*shown), *spot, {});
    KeepDialogClearOf(WorldToCanvas(_secondSpotlight.Hole()).Union(*shown), Shown::SecondSpotlight);
    Follow();
}

void TutorialOverlay::HideSecondSpotLight(Delegate<> action) {
    ForgetShown(Shown::SecondSpotlight);
    _secondLit.clear();
    _secondSpotlight.Close(action);
}

// Focus pulses.

void TutorialOverlay::PlayScaleAnimation(const Ref<SceneObject>& target) {
    const auto* settings = _model->CurrentSettings();
    const FocusScaleProperties* focus = EntryAt(settings ? &settings->Focus : nullptr, _focusIndex);
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    // Both groups need a first tween, since `front()` on an empty list is undefined.
    if (!focus || !focus->FocusScaleEnabled || !target || !up || !down || up->tweenParameter.empty() ||
        down->tweenParameter.empty()) {
        return;
    }
    // Remembered so that a light on this control is sized for the top of the pulse.
    _pulsed = target;
    _pulse = {focus->FocusScaleX, focus->FocusScaleY};
    for (const Ref<TweenGroup>& group : {up, down}) {
        group->tweenParameter.front()->target = target;
        if (auto* tween = FirstTween(group)) {
            // `FocusSpeed` is the length of each half, so a larger value pulses more slowly.
            tween->duration = focus->FocusSpeed;
        }
    }
    if (auto* grow = FirstTween(up)) {
        grow->FromVector3 = {1, 1, 1};
        grow->ToVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
    }
    if (auto* shrink = FirstTween(down)) {
        // The shrinking half starts where the growing half ends, so the control does not jump
        // between them.
        shrink->FromVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
        shrink->ToVector3 = {1, 1, 1};
    }
    up->OnTweenComplete.Add(this, &TutorialOverlay::OnScaleCompleteUpTween);
    up->PlayGroup();
    _focusIndex += 1;
}

// The two completion handlers start each other's half without end. Each removes itself before
// adding the other, so a round leaves a single subscription behind and not a growing pile.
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
    _pulsed = {};
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    if (!up || !down) {
        return;
    }
    // Unsubscribing comes before cancelling, so that no completion can start the other half again.
    up->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteUpTween);
    down->OnTweenComplete.Remove(this, &TutorialOverlay::OnScaleCompleteDownTween);
    if (down->IsPlaying()) {
        down->CancelAll(false);
    }
    if (up->IsPlaying()) {
        up->CancelAll(false);
    }
    if (!up->tweenParameter.empty()) {
        // The target is taken from the tween, as `_pulsed` is already cleared. Cancelling may
        // leave it half grown, so its scale is put back to the 1 that the pulse starts from.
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
    // The holder is moved, not the hint itself, and before the hint is measured below, so that the
    // kept area is the new one.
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
    // A reset still pending from `StopPinch` would otherwise hide the hint that is about to show.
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

// Plays the same direction again each time, which makes the loop; `_pinchIn` holds the direction
// last asked for.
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
    // Once unsubscribed, the animation under way runs out instead of starting over, which is what
    // the routine below waits for.
    pinch->transitionCompleted.Remove(this, &TutorialOverlay::OnCompletePinchAnimation);
    ForgetShown(Shown::Pinch);
    _pinchRoutine = StartRoutine(StopPinchanimation());
}

Routine TutorialOverlay::StopPinchanimation() {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    // The hint is tested again after each frame and once more before the reset, as it may be gone
    // by then.
    while (pinch && pinch->IsAnimated()) {
        co_await NextFrame();
    }
    if (pinch) {
        pinch->OnReset();
        pinch->SetActive(false);
    }
}

float TutorialOverlay::OnPinch(const Touch& touchZero, const Touch& touchOne) {
    // Taking off this frame's movement gives the earlier positions. Touches now at 100 and 400
    // that moved by -10 and 10 were at 110 and 390, so the distance went from 280 to 300 and the
    // result is 20. Two fingers moving alike give 0.
    const Vec2 previousZero = touchZero.Position - touchZero.DeltaPosition;
    const Vec2 previousOne = touchOne.Position - touchOne.DeltaPosition;
    return (touchZero.Position - touchOne.Position).Length() - (previousZero - previousOne).Length();
}

}  // namespace tarnwick
