/*
 * Shows the tutorial's dialogs, arrows, spotlights, focus pulses and pinch hint, and holds back
 * the controls around them. Dialogs, arrows, spotlights and pulses take their look from lists in
 * the running sub-step's settings, with a running index for each list, so the order of calls
 * decides which entry is used. Arrows, spotlights and the pinch hint record the area they need in
 * _keptClear, and PlaceDialog moves the dialog to the height that hides least of it. Held controls
 * are recorded with their earlier state, which RestoreButtons and RestoreTrackerCloseButtons give
 * back.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/tween/tween_group.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "frame/lifecycle/application_model.h"
#include "investigation/tracker/tracker.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "profile/player_model.h"
#include "signals/investigation_signals.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/info_bubble.h"
#include "ui_kit/widgets/hints_arrow_animation.h"

namespace tarnwick {

namespace {

/// The entry at `index` of one of the running sub-step's lists; null past its end.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>* list, int index) {
    // A null list stands for a sub-step without settings. The range is tested before the cast,
    // which would turn -1 into a huge index. With two entries, 0 and 1 give an entry and 2 gives
    // null.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        return nullptr;
    }
    return &(*list)[static_cast<std::size_t>(index)];
}

// Gives null for a missing group, an empty one or a first tween without data. The tests run in
// this order because front() on an empty list is undefined.
TweenData* FirstTween(const Ref<TweenGroup>& group) {
    if (!group || group->tweenParameter.empty() || !group->tweenParameter.front()->data) {
        return nullptr;
    }
    return group->tweenParameter.front()->data.get();
}

// The object that the group moves: the target of its first tween, or the group's own object when
// the tween names none.
Ref<SceneObject> FirstTweenTarget(const Ref<TweenGroup>& group) {
    if (!group) {
        return {};
    }
    if (!group->tweenParameter.empty() && group->tweenParameter.front()->target) {
        return group->tweenParameter.front()->target;
    }
    return group->Object();
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group) {
        group->Alpha = alpha;
    }
}

void SetTouchable(const Ref<CanvasGroup>& group, bool touchable) {
    if (group) {
        // Both flags change together, so a dialog that is leaving neither reacts to touches nor
        // keeps them from what lies behind it.
        group->Interactable = touchable;
        group->BlocksRaycasts = touchable;
    }
}

/// Where a spotlight's hole lies once it has opened, in the space of the overlay, which is the canvas's.
Rect HoleBounds(const Ref<TweenGroup>& in, const SpotlightProperties& spot) {
    const Ref<SceneObject> mask = FirstTweenTarget(in);
    if (!mask) {
        return {};
    }
    const Vec2 middle = mask->transform.LocalPosition();
    // Uses the configured scale and not the present one, because the opening has not played yet. A
    // mask 100 wide at scale 2 has a half width of 100, so the hole runs from 100 left to 100
    // right of its middle.
    const Vec2 half = mask->transform.Size() * Vec2{spot.SpotLightScaleX, spot.SpotLightScaleY} / 2;
    return {middle - half, middle + half};
}

/// Shows the grey overlay at the opacity that the step asks for, or hides it.
void ShowOverlay(const OnboardingView& view, float opacity) {
    if (view.overlayImage) {
        // The opacity goes into the colour, while the group is only switched on or off. An opacity
        // of 0.6 gives a colour alpha of 0.6 and a group alpha of 1; 0 hides both.
        view.overlayImage->SetColor({0, 0, 0, opacity});
    }
    SetAlpha(view.canvasOverlay, opacity > 0 ? 1 : 0);
}

/// Where an overlay part goes to show an object: the middle of what is seen of it, wherever its pivot lies.
Vec2 CentreOf(const SceneObject& target) {
    return target.transform.WorldBounds().Center();
}

void SetSize(const Ref<SceneObject>& rect, float width, float height) {
    if (rect) {
        rect->transform.SetSize({width, height});
    }
}

/// Buttons of the standard popups stay usable whatever the tutorial points at.
bool IsPopupButton(const SceneObject& object) {
    // Compares only the start of the name, so copies with a suffix match as well.
    return object.name.starts_with("GenericPopupButtonView");
}

}  // namespace

// Dialogs.

void OnboardingMediator::ShowDialog(Delegate<> action, std::vector<std::string> args) {
    const auto* settings = _onboardingModel->CurrentSettings();
    const DialogProperties* dialog = EntryAt(settings ? &settings->Dialog : nullptr, _dialogIndex);
    // Without an entry or a text there is nothing to show: the caller's action runs at once, so
    // that the script goes on, and _dialogIndex does not move.
    if (!dialog || !dialog->HasText()) {
        if (action) {
            action();
        }
        return;
    }
    OnboardingView& view = *_view;
    SetTouchable(view.canvasDialogBubble, true);
    SetAlpha(view.canvasDialogBubble, 1);
    if (view.dialogText) {
        std::string text = _extendedLocalizationManager->GetString(*dialog->DialogID);
        // With no arguments the text is used as it stands, without formatting. Two arguments at
        // most are filled in; further ones are ignored.
        if (args.size() == 1) {
            text = CompositeFormat(text, args[0]);
        } else if (args.size() >= 2) {
            text = CompositeFormat(text, args[0], args[1]);
        }
        view.dialogText->SetText(std::move(text));
    }
    SetSize(view.rectBackground, dialog->DialogBackgroundWidth, dialog->DialogBackgroundHeight);
    SetSize(view.rectCharacter, dialog->DialogCharacterWidth, dialog->DialogCharacterHeight);
    SetSize(view.rectText, dialog->DialogTextWidth, dialog->DialogTextHeight);

    const Ref<SceneObject> bubble = FirstTweenTarget(view.dialogbubbleTweenGroupIn);
    if (bubble) {
        // Only the height is set here, as the slide-in moves the bubble sideways.
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, dialog->DialogPositionY});
    }
    if (view.characterImage) {
        view.characterImage->SetActive(dialog->HasCharacter());
        if (dialog->HasCharacter()) {
            const auto* portrait = _onboardingModel->Characters.Find(*dialog->DialogCharacter);
            // A character without a configured portrait gives a null sprite, which replaces the
            // one left by the previous dialog.
            const auto sprite = portrait ? *portrait : nullptr;
            view.characterImage->SetSprite(sprite);
            if (view.characterMaskImage) {
                view.characterMaskImage->SetSprite(sprite);
            }
        }
    }
    // The bubble slides in sideways at its configured height, and later leaves at the same height.
    if (auto* in = FirstTween(view.dialogbubbleTweenGroupIn)) {
        // The start keeps its authored x, the side from which the bubble enters; the end takes the
        // configured x.
        in->FromVector3 = {in->FromVector3.x, dialog->DialogPositionY, 0};
        in->ToVector3 = {dialog->DialogPositionX, dialog->DialogPositionY, 0};
    }
    if (auto* out = FirstTween(view.dialogbubbleTweenGroupOut)) {
        out->FromVector3 = {dialog->DialogPositionX, dialog->DialogPositionY, 0};
        out->ToVector3 = {out->ToVector3.x, dialog->DialogPositionY, 0};
    }
    // The configured position is kept apart from the place finally chosen, so that each
    // PlaceDialog call measures from it again and shifts do not add up.
    _dialogPosition = {dialog->DialogPositionX, dialog->DialogPositionY};
    // Must be set before PlaceDialog, which does nothing while no dialog is shown.
    _dialogShown = true;
    PlaceDialog();
    if (view.dialogbubbleTweenGroupIn) {
        if (action) {
            // The clearing listener is added after the action and drops both, or the action would
            // run again at the end of the next dialog's slide.
            view.dialogbubbleTweenGroupIn->OnTweenComplete.Add(action);
            view.dialogbubbleTweenGroupIn->OnTweenComplete.Add(this, &OnboardingMediator::DialogCompleteIn);
        }
        view.dialogbubbleTweenGroupIn->PlayGroup();
    } else if (action) {
        action();
    }
    _dialogIndex += 1;
}

// Adds an area to those of the same owner and does not replace them; ForgetShown drops them all.
// The dialog is placed again at once, even in the middle of its slide.
void OnboardingMediator::KeepDialogClearOf(const Rect& area, Shown by) {
    if (!area.IsEmpty()) {
        _keptClear.push_back({area, by});
        PlaceDialog();
    }
}

// Only forgets the areas. The dialog stays where it is until the next PlaceDialog, so it does not
// jump when a hint goes.
void OnboardingMediator::ForgetShown(Shown by) {
    std::erase_if(_keptClear, [by](const KeptArea& kept) { return kept.by == by; });
}

// Picks the dialog's height and leaves its configured x alone. It measures how far the bubble
// reaches, collects candidate heights, scores each by what it would hide, and writes the winner
// into both slides. Areas recorded while no dialog is shown count as soon as ShowDialog calls
// this.
void OnboardingMediator::PlaceDialog() {
    OnboardingView& view = *_view;
    const Ref<SceneObject> bubble = FirstTweenTarget(view.dialogbubbleTweenGroupIn);
    if (!_dialogShown || !bubble || !view.Root) {
        return;
    }
    // How far the bubble reaches around its position: its paper, and the portrait that stands above it.
    std::optional<Rect> reach;
    for (const Ref<SceneObject>& part : {view.rectBackground, view.rectCharacter}) {
        // An inactive portrait takes no room, so a dialog without one can sit closer to the top.
        if (!part || !part->IsActiveInHierarchy()) {
            continue;
        }
        for (const Vec2 corner : part->transform.WorldCorners()) {
            // Measured in the bubble's own space, so the result does not depend on where the
            // bubble is during its slide.
            if (const auto local = bubble->transform.ToLocal(corner)) {
                reach = reach ? reach->Union({*local, *local}) : Rect{*local, *local};
            }
        }
    }
    if (!reach) {
        return;
    }
    constexpr float kGap = 24;
    const float half = view.Root->transform.Size().y / 2;
    // The root's middle is taken as height 0. With a root 1080 high and a reach from -100 to 150,
    // lowest is -540 + 24 + 100 = -416 and highest is 540 - 24 - 150 = 366.
    const float lowest = -half + kGap - reach->min.y;
    const float highest = half - kGap - reach->max.y;
    // What the dialog would hide at a height: any of the control that an arrow points at rules the height out,
    // and of the rest, the less the better.
    const auto hidden = [&](float y) {
        // The rectangle is widened by the gap on all four sides, so coming too near to an area
        // counts as covering it.
        const Rect at{{_dialogPosition.x + reach->min.x - kGap, y + reach->min.y - kGap},
                      {_dialogPosition.x + reach->max.x + kGap, y + reach->max.y + kGap}};
        float covered = 0;
        for (const KeptArea& kept : _keptClear) {
            const Rect cut = kept.area.Intersection(at);
            if (!cut.IsEmpty()) {
                // An overlap of 10 by 10 with an arrow's area weighs 100000, as much as 100000
                // square units of a spotlight. Hiding a control is thus chosen only when the other
                // heights are worse still.
                covered += cut.Width() * cut.Height() * (kept.by == Shown::Arrow ? 1000 : 1);
            }
        }
        return covered;
    };
    // The configured height if it leaves everything shown in view, or else the nearest that hides least: the
    // mirrored one, just above or below a kept area, or an edge of the screen.
    std::vector<float> heights{_dialogPosition.y, -_dialogPosition.y, lowest, highest};
    for (const KeptArea& kept : _keptClear) {
        // The extra 1 makes the widened rectangle miss the area. With the area's top at 200 and a
        // reach down to -100, the height is 200 + 24 + 100 + 1 = 325, and the widened lower edge
        // lies at 325 - 100 - 24 = 201.
        heights.push_back(kept.area.max.y + kGap - reach->min.y + 1);
        heights.push_back(kept.area.min.y - kGap - reach->max.y - 1);
    }
    float placed = _dialogPosition.y;
    // The search starts from the configured height without clamping it. If it hides nothing, no
    // candidate can beat it, so it stands even when it lies outside lowest and highest.
    float least = hidden(placed);
    for (float height : heights) {
        // A bubble taller than the room between the edges makes lowest greater than highest, for
        // which std::clamp is undefined; its heights are then tried as they are.
        if (lowest <= highest) {
            height = std::clamp(height, lowest, highest);
        }
        const float covered = hidden(height);
        // Less covered wins; at equal cover the height nearer to the configured one wins.
        if (covered < least ||
            (covered == least && std::abs(height - _dialogPosition.y) < std::abs(placed - _dialogPosition.y))) {
            placed = height;
            least = covered;
        }
    }

    auto* in = FirstTween(view.dialogbubbleTweenGroupIn);
    auto* out = FirstTween(view.dialogbubbleTweenGroupOut);
    if (out) {
        // The slide-out starts where the dialog now stands, so it does not jump back to the
        // configured height on leaving.
        out->FromVector3 = {_dialogPosition.x, placed, 0};
        out->ToVector3 = {out->ToVector3.x, placed, 0};
    }
    if (!in) {
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, placed});
        return;
    }
    // Kept because a running slide gets a temporary start below, and the authored side of entry
    // must survive it.
    const float startX = in->FromVector3.x;
    in->ToVector3 = {_dialogPosition.x, placed, 0};
    if (view.dialogbubbleTweenGroupIn->IsPlaying()) {
        // On its way in, it goes on from where it is to the new height.
        view.dialogbubbleTweenGroupIn->CancelAll(false);
        in->FromVector3 = {bubble->transform.LocalPosition().x, placed, 0};
        view.dialogbubbleTweenGroupIn->PlayGroup();
    } else {
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, placed});
    }
    // Gives the slide its authored side of entry back, or the next dialog would start from the
    // point at which this one was moved.
    in->FromVector3 = {startX, placed, 0};
}

// The upright box around the target's corners, in the overlay's space. With isLocal the corners go
// through the main camera, as for an object of the scene; otherwise they are converted straight
// into the root's space. Corners that cannot be converted are left out, and with none left the
// result is a default Rect.
Rect OnboardingMediator::CanvasBounds(const SceneObject& target, bool isLocal) const {
    std::optional<Rect> bounds;
    for (const Vec2 corner : target.transform.WorldCorners()) {
        const std::optional<Vec2> point =
            isLocal ? std::optional(GetUIPosition(corner)) : _view->Root->transform.ToLocal(corner);
        if (point) {
            bounds = bounds ? bounds->Union({*point, *point}) : Rect{*point, *point};
        }
    }
    return bounds.value_or(Rect{});
}

void OnboardingMediator::DialogCompleteIn() {
    _view->dialogbubbleTweenGroupIn->OnTweenComplete.Clear();
}

// Slides the dialog out and then calls the action. Without a slide-out group the action runs at
// once.
void OnboardingMediator::HideDialog(Delegate<> action) {
    OnboardingView& view = *_view;
    if (!view.dialogbubbleTweenGroupOut) {
        if (action) {
            action();
        }
        return;
    }
    if (action) {
        view.dialogbubbleTweenGroupOut->OnTweenComplete.Add(action);
        view.dialogbubbleTweenGroupOut->OnTweenComplete.Add(this, &OnboardingMediator::DialogCompleteOut);
    }
    // Touches are refused from the start of the slide and not from its end, so a bubble on its way
    // out cannot be tapped.
    SetTouchable(view.canvasDialogBubble, false);
    // Keeps PlaceDialog from moving the bubble, or rewriting its slide, while it leaves.
    _dialogShown = false;
    view.dialogbubbleTweenGroupOut->PlayGroup();
}

void OnboardingMediator::DialogCompleteOut() {
    _view->dialogbubbleTweenGroupOut->OnTweenComplete.Clear();
}

// Arrows.

void OnboardingMediator::PlayArrowAnimation(const Ref<SceneObject>& target, bool local) {
    // A routine still in its opening wait has not used its entry yet. Stopping it means that two
    // quick calls show one arrow and use one entry.
    _arrowCoroutine.Stop();
    _arrowCoroutine = StartRoutine(ArrowAimation(target, local));
}

Routine OnboardingMediator::ArrowAimation(Ref<SceneObject> target, bool local) {
    co_await Seconds(0.1F);
    // Read after the wait, so the settings are those of the sub-step that is current by then.
    const auto* settings = _onboardingModel->CurrentSettings();
    const ArrowProperties* arrow = EntryAt(settings ? &settings->Arrows : nullptr, _arrowIndex);
    // A disabled entry or a missing target ends the routine without moving _arrowIndex, so the
    // next call looks at the same entry.
    if (!arrow || !arrow->ArrowEnabled || !target) {
        co_return;
    }
    OnboardingView& view = *_view;
    if (view.canvasArrow) {
        Transform& container = view.canvasArrow->GetTransform();
        // A target in the scene is converted through the main camera into canvas coordinates; a
        // target given in the overlay's own world space is used directly.
        if (local) {
            container.SetLocalPosition(GetUIPosition(CentreOf(*target)));
        } else {
            container.SetPosition(CentreOf(*target));
        }
    }
    if (view.hintsArrowAnimation) {
        Transform& graphic = view.hintsArrowAnimation->GetTransform();
        // The offset moves the graphic inside its container, whose position stays on the target's
        // centre.
        graphic.SetLocalPosition({arrow->ArrowOffsetX, arrow->ArrowOffsetY});
        graphic.rotation = arrow->ArrowRotationZ;
    }
    SetAlpha(view.canvasArrow, 1);
    if (view.hintsArrowAnimation) {
        view.hintsArrowAnimation->Play();
    }
    _arrowIndex += 1;
    // The dialog leaves in view both the control and the arrow, whose bounce reaches further than it stands.
    Rect shown = CanvasBounds(*target, local);
    if (view.hintsArrowAnimation) {
        for (const auto& part : view.hintsArrowAnimation->Node().ChildNodes()) {
            const Rect arrow = CanvasBounds(*part, false);
            constexpr float kBounce = 60;
            // A part from (0, 0) to (40, 80) is kept clear from (-60, -60) to (100, 140).
            shown = shown.Union({arrow.min - Vec2{kBounce, kBounce}, arrow.max + Vec2{kBounce, kBounce}});
        }
    }
    KeepDialogClearOf(shown, Shown::Arrow);
}

// Also stops an arrow that is still waiting to appear. Its area is forgotten, but the dialog is
// not moved back.
void OnboardingMediator::StopArrowAnimation() {
    _arrowCoroutine.Stop();
    ForgetShown(Shown::Arrow);
    SetAlpha(_view->canvasArrow, 0);
    if (_view->hintsArrowAnimation) {
        _view->hintsArrowAnimation->Stop();
    }
}

// Spotlights.

void OnboardingMediator::PlaySpotLight(const Ref<SceneObject>& target, bool isLocal, Delegate<> action) {
    // The action runs when the spotlight has opened. It is not called when the entry is missing or
    // disabled, or when there is no target, so a script must not wait for it in those cases.
    StartRoutine(Spotlight(target, isLocal, std::move(action)));
}

Routine OnboardingMediator::Spotlight(Ref<SceneObject> target, bool isLocal, Delegate<> action) {
    co_await EndOfFrame();
    OnboardingView& view = *_view;
    const Ref<TweenGroup> in = view.maskTweenGroupIn;
    const Ref<TweenGroup> out = view.maskTweenGroupOut;
    // Both groups work on the spotlight, so one that still plays is cancelled before the other is
    // set up.
    if (out && out->IsPlaying()) {
        out->CancelAll(true);
    } else if (in && in->IsPlaying()) {
        in->CancelAll(false);
    }
    const auto* settings = _onboardingModel->CurrentSettings();
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    if (!spot) {
        co_return;
    }
    // Moves on for a disabled entry too, since an entry may ask for the grey overlay alone and is
    // used up by that.
    _spotlightIndex += 1;
    if (spot->SpotLightEnabled && target && in) {
        OpenMask(in, out, *spot, target, isLocal);
        // Comes after OpenMask, because HoleBounds reads the position that OpenMask gives the
        // mask. The target's own bounds are joined in, as the hole may be smaller than the target.
        KeepDialogClearOf(HoleBounds(in, *spot).Union(CanvasBounds(*target, isLocal)), Shown::Spotlight);
        ShowOverlay(view, spot->SpotLightOpacity);
        if (action) {
            in->OnTweenComplete.Add(action);
            in->OnTweenComplete.Add(this, &OnboardingMediator::SpotLightCompleteIn);
        }
        in->PlayGroup();
    } else if (spot->OverlayEnabled) {
        // The grey overlay without a hole: no tween plays and no area is kept clear.
        ShowOverlay(view, spot->SpotLightOpacity);
    }
}

// Puts the mask over the target and writes the configured size into both slides, but plays
// nothing. For a scale of 2 by 3, the opening ends at (2, 3) and the closing starts there, so the
// hole does not jump when it closes.
void OnboardingMediator::OpenMask(const Ref<TweenGroup>& in, const Ref<TweenGroup>& out,
                                  const SpotlightProperties& spot, const Ref<SceneObject>& target, bool isLocal) {
    const Ref<SceneObject> mask = FirstTweenTarget(in);
    if (!mask) {
        return;
    }
    if (isLocal) {
        mask->transform.SetLocalPosition(GetUIPosition(CentreOf(*target)));
    } else {
        mask->transform.SetPosition(CentreOf(*target));
    }
    auto* opening = FirstTween(in);
    if (opening) {
        // Set by hand so that the size left by the previous spotlight does not show at the new
        // place before the tween runs.
        mask->transform.scale = {opening->FromVector3.x, opening->FromVector3.y};
        // The hole appears at its size at once; the fades of the groups keep their authored timing.
        opening->duration = 0.001F;
        opening->ToVector3 = {spot.SpotLightScaleX, spot.SpotLightScaleY, 1};
    }
    if (auto* closing = FirstTween(out)) {
        closing->duration = 0.001F;
        closing->FromVector3 = {spot.SpotLightScaleX, spot.SpotLightScaleY, 1};
    }
}

void OnboardingMediator::SpotLightCompleteIn() {
    _view->maskTweenGroupIn->OnTweenComplete.Clear();
}

// Closes the spotlight, then calls the action. The kept area is dropped first, so a dialog placed
// during the closing may already use the room.
void OnboardingMediator::HideSpotLight(Delegate<> action) {
    ForgetShown(Shown::Spotlight);
    OnboardingView& view = *_view;
    const Ref<TweenGroup> in = view.maskTweenGroupIn;
    const Ref<TweenGroup> out = view.maskTweenGroupOut;
    if (out && out->IsPlaying()) {
        out->CancelAll(false);
    } else if (in && in->IsPlaying()) {
        in->CancelAll(false);
    }
    // A group that is missing or inactive cannot play the closing, so its end is carried out here
    // directly and the action still runs.
    if (!out || !out->Node().IsActiveInHierarchy()) {
        SpotLightCompleteOut();
        if (action) {
            action();
        }
        return;
    }
    if (action) {
        out->OnTweenComplete.Add(action);
    }
    // Added even without an action, because this listener is what hides the overlay and the
    // spotlight at the end. It comes after the action, as it clears the whole list.
    out->OnTweenComplete.Add(this, &OnboardingMediator::SpotLightCompleteOut);
    out->PlayGroup();
}

void OnboardingMediator::SpotLightCompleteOut() {
    if (_view->maskTweenGroupOut) {
        _view->maskTweenGroupOut->OnTweenComplete.Clear();
    }
    ShowOverlay(*_view, 0);
    SetAlpha(_view->canvasSpotlight, 0);
}

// Opens a second hole beside the first. It takes its entry from the same list and index: after
// PlaySpotLight has used entry 0, this uses entry 1, so the two calls must come in the configured
// order.
void OnboardingMediator::SecondSpotlight(const Ref<SceneObject>& target, bool isLocal, Delegate<> action) {
    StartRoutine(SecondSpotlightRoutine(target, isLocal, std::move(action)));
}

Routine OnboardingMediator::SecondSpotlightRoutine(Ref<SceneObject> target, bool isLocal, Delegate<> action) {
    co_await EndOfFrame();
    OnboardingView& view = *_view;
    const Ref<TweenGroup> in = view.secondMaskTweenGroupIn;
    const Ref<TweenGroup> out = view.secondMaskTweenGroupOut;
    if (out && out->IsPlaying()) {
        out->CancelAll(true);
    } else if (in && in->IsPlaying()) {
        in->CancelAll(false);
    }
    const auto* settings = _onboardingModel->CurrentSettings();
    const SpotlightProperties* spot = EntryAt(settings ? &settings->Spotlight : nullptr, _spotlightIndex);
    // Unlike in Spotlight, a disabled entry is not used up here, and the grey overlay is left as
    // the first spotlight set it.
    if (!spot || !spot->SpotLightEnabled) {
        co_return;
    }
    _spotlightIndex += 1;
    if (!target || !in) {
        co_return;
    }
    OpenMask(in, out, *spot, target, isLocal);
    KeepDialogClearOf(HoleBounds(in, *spot).Union(CanvasBounds(*target, isLocal)), Shown::SecondSpotlight);
    if (action) {
        in->OnTweenComplete.Add(action);
        in->OnTweenComplete.Add(this, &OnboardingMediator::SecondSpotLightCompleteIn);
    }
    in->PlayGroup();
}

void OnboardingMediator::SecondSpotLightCompleteIn() {
    _view->secondMaskTweenGroupIn->OnTweenComplete.Clear();
}

// Closes the second hole only; the first one and the grey overlay stay as they are.
void OnboardingMediator::HideSecondSpotLight(Delegate<> action) {
    ForgetShown(Shown::SecondSpotlight);
    const Ref<TweenGroup> in = _view->secondMaskTweenGroupIn;
    const Ref<TweenGroup> out = _view->secondMaskTweenGroupOut;
    if (in && in->IsPlaying()) {
        in->CancelAll(false);
    }
    if (!out || !out->Node().IsActiveInHierarchy()) {
        SecondSpotLightCompleteOut();
        if (action) {
            action();
        }
        return;
    }
    if (action) {
        out->OnTweenComplete.Add(action);
    }
    out->OnTweenComplete.Add(this, &OnboardingMediator::SecondSpotLightCompleteOut);
    out->PlayGroup();
}

void OnboardingMediator::SecondSpotLightCompleteOut() {
    const Ref<TweenGroup> out = _view->secondMaskTweenGroupOut;
    if (!out) {
        return;
    }
    out->OnTweenComplete.Clear();
    // The group to hide is looked up on the closing tween's own object. Without one, only the
    // listeners are cleared.
    if (const auto group = out->GetComponent<CanvasGroup>()) {
        group->Alpha = 0;
    }
}

// Focus pulses.

void OnboardingMediator::PlayScaleAnimation(const Ref<SceneObject>& target) {
    // Starts a pulse that goes on by itself: the end of the growing starts the shrinking and the
    // other way round, until StopScaleAnimation removes the listeners.
    const auto* settings = _onboardingModel->CurrentSettings();
    const FocusScaleProperties* focus = EntryAt(settings ? &settings->Focus : nullptr, _focusIndex);
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    // The lists are tested for being empty because front() is used on both below.
    if (!focus || !focus->FocusScaleEnabled || !target || !up || !down || up->tweenParameter.empty() ||
        down->tweenParameter.empty()) {
        return;
    }
    for (const Ref<TweenGroup>& group : {up, down}) {
        group->tweenParameter.front()->target = target;
        if (auto* tween = FirstTween(group)) {
            // Each half lasts FocusSpeed, so a value of 0.4 gives a whole pulse of 0.8.
            tween->duration = focus->FocusSpeed;
        }
    }
    if (auto* grow = FirstTween(up)) {
        grow->FromVector3 = {1, 1, 1};
        grow->ToVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
    }
    if (auto* shrink = FirstTween(down)) {
        // Shrinking starts at exactly the size at which growing ends, so the pulse has no jump.
        shrink->FromVector3 = {focus->FocusScaleX, focus->FocusScaleY, 1};
        shrink->ToVector3 = {1, 1, 1};
    }
    up->OnTweenComplete.Add(this, &OnboardingMediator::OnScaleCompleteUpTween);
    up->PlayGroup();
    _focusIndex += 1;
}

// Takes itself off before handing over to the other half. Left on, it would be added once more in
// each round and would run several times at each end.
void OnboardingMediator::OnScaleCompleteUpTween() {
    _view->scaleUpTweenGroup->OnTweenComplete.Remove(this, &OnboardingMediator::OnScaleCompleteUpTween);
    _view->scaleDownTweenGroup->OnTweenComplete.Add(this, &OnboardingMediator::OnScaleCompleteDownTween);
    _view->scaleDownTweenGroup->PlayGroup();
}

void OnboardingMediator::OnScaleCompleteDownTween() {
    _view->scaleDownTweenGroup->OnTweenComplete.Remove(this, &OnboardingMediator::OnScaleCompleteDownTween);
    _view->scaleUpTweenGroup->OnTweenComplete.Add(this, &OnboardingMediator::OnScaleCompleteUpTween);
    _view->scaleUpTweenGroup->PlayGroup();
}

// Ends the pulse and lets go of its target. It does nothing if either group is missing, as
// PlayScaleAnimation then started nothing.
void OnboardingMediator::StopScaleAnimation() {
    const Ref<TweenGroup> up = _view->scaleUpTweenGroup;
    const Ref<TweenGroup> down = _view->scaleDownTweenGroup;
    if (!up || !down) {
        return;
    }
    // The listeners go before the tweens are cancelled, so the end of one half cannot start the
    // other again.
    up->OnTweenComplete.Remove(this, &OnboardingMediator::OnScaleCompleteUpTween);
    down->OnTweenComplete.Remove(this, &OnboardingMediator::OnScaleCompleteDownTween);
    if (down->IsPlaying()) {
        down->CancelAll(false);
    }
    if (up->IsPlaying()) {
        up->CancelAll(false);
    }
    if (!up->tweenParameter.empty()) {
        if (const Ref<SceneObject> target = up->tweenParameter.front()->target) {
            // The pulse may be cut off at any size, so the target's scale is set back to 1.
            target->transform.scale = {1, 1};
        }
        up->tweenParameter.front()->target = {};
    }
    if (!down->tweenParameter.empty()) {
        down->tweenParameter.front()->target = {};
    }
}

// The pinch hint.

void OnboardingMediator::PlacePinch(Vec2 position) {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    const Ref<SceneObject> holder = pinch ? pinch->Node().Parent() : Ref<SceneObject>{};
    if (!holder) {
        return;
    }
    // Moves the parent and not the hint itself, so the hint's own transform is left to its
    // animation.
    holder->transform.SetLocalPosition(position);
    // The hint's rectangle spans the fingertips at their widest.
    ForgetShown(Shown::Pinch);
    // KeepDialogClearOf adds areas, so the hint's earlier one had to be dropped first, or the
    // dialog would also avoid the place it has left.
    KeepDialogClearOf(CanvasBounds(pinch->Node(), false), Shown::Pinch);
}

void OnboardingMediator::ShowPinch(bool pinchIn) {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    if (!pinch) {
        return;
    }
    // A reset left waiting by StopPinch would otherwise switch the hint off again soon after it is
    // shown.
    _pinchRoutine.Stop();
    _pinchIn = pinchIn;
    pinch->SetActive(true);
    SetAlpha(pinch->GetComponent<CanvasGroup>(), 1);
    // Each finished run starts the next one, which makes the hint repeat until StopPinch takes the
    // listener off.
    pinch->transitionCompleted.Add(this, &OnboardingMediator::OnCompletePinchAnimation);
    if (pinchIn) {
        pinch->OnPinchIn(false);
    } else {
        pinch->OnPinchOut(false);
    }
}

// Repeats the gesture in the direction last given to ShowPinch, which is why that is stored in
// _pinchIn.
void OnboardingMediator::OnCompletePinchAnimation(const std::string& /*key*/) {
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

void OnboardingMediator::StopPinch() {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    if (!pinch) {
        return;
    }
    // The hint goes at once; its animation is reset once it has come to rest.
    SetAlpha(pinch->GetComponent<CanvasGroup>(), 0);
    // Without its listener the run now playing is the last, so the wait in StopPinchanimation can
    // end.
    pinch->transitionCompleted.Remove(this, &OnboardingMediator::OnCompletePinchAnimation);
    ForgetShown(Shown::Pinch);
    _pinchRoutine = StartRoutine(StopPinchanimation());
}

// Waits, frame by frame, for the animation to come to rest before resetting and deactivating the
// hint. ShowPinch stops this routine if the hint is wanted again earlier.
Routine OnboardingMediator::StopPinchanimation() {
    const Ref<OnboardingPinchAnimation> pinch = _view->pinchAnimation;
    while (pinch && pinch->IsAnimated()) {
        co_await NextFrame();
    }
    if (pinch) {
        pinch->OnReset();
        pinch->SetActive(false);
    }
}

// How much the distance between two fingers has changed: positive when they move apart, negative
// when they close, 0 when both move alike. Fingers now at (0, 0) and (300, 0), with movements of
// (-10, 0) and (20, 0), were at (10, 0) and (280, 0), which gives 300 - 270 = 30.
float OnboardingMediator::OnPinch(const Touch& touchZero, const Touch& touchOne) {
    const Vec2 previousZero = touchZero.Position - touchZero.DeltaPosition;
    const Vec2 previousOne = touchOne.Position - touchOne.DeltaPosition;
    return (touchZero.Position - touchOne.Position).Length() - (previousZero - previousOne).Length();
}

// Turns a world point seen by the main camera into a canvas position with its origin in the
// middle. On a canvas of 1920 by 1080, the viewport point (0.75, 0.5) becomes (1440 - 960, 540 -
// 540) = (480, 0). Without a canvas or a camera the point comes back unchanged.
Vec2 OnboardingMediator::GetUIPosition(Vec2 world) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    if (!canvas || !camera) {
        return world;
    }
    const Vec2 size = canvas->GetTransform().Size();
    const Vec2 viewport = camera->WorldToViewportPoint(world);
    return {viewport.x * size.x - 0.5F * size.x, viewport.y * size.y - 0.5F * size.y};
}

// Input.

void OnboardingMediator::EnableInputBlocker() {
    if (IsTutorialRunning()) {
        _enableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Onboarding);
    }
}

// Needs no running tutorial, unlike EnableInputBlocker, so the block can still be lifted once the
// tutorial is completed.
void OnboardingMediator::DisableInputBlocker() {
    _disableGlobalInputBlockingSignal->Dispatch(InputBlockerSender::Onboarding);
}

// Switches off the buttons, scroll areas and toggles found now. A further call adds only controls
// that have appeared since the last one.
void OnboardingMediator::DeactivateButtons() {
    // Controls still held from an earlier call keep their first record, which holds their own state.
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (IsPopupButton(button->Node()) || std::ranges::any_of(_buttons, [&](const SelectableState& held) {
                return held.control.Get() == button.Get();
            })) {
            continue;
        }
        // The state is recorded before it is changed, or RestoreButtons would give back the false
        // set on the next line.
        _buttons.push_back({Ref<Selectable>(button.Get()), button->Interactable});
        button->Interactable = false;
    }
    for (const Ref<ScrollRectBase>& scroll : FindComponents<ScrollRectBase>()) {
        if (std::ranges::any_of(_scrolRect,
                                [&](const ScrollState& held) { return held.scroll.Get() == scroll.Get(); })) {
            continue;
        }
        _scrolRect.push_back({scroll, scroll->Enabled()});
        scroll->SetEnabled(false);
    }
    DeactivateToggles();
}

void OnboardingMediator::DeactivateToggles() {
    for (const Ref<Toggle>& toggle : FindComponents<Toggle>()) {
        if (std::ranges::any_of(_toggles,
                                [&](const SelectableState& held) { return held.control.Get() == toggle.Get(); })) {
            continue;
        }
        _toggles.push_back({Ref<Selectable>(toggle.Get()), toggle->Interactable});
        toggle->Interactable = false;
    }
}

// Gives each control the state it had, not simply true, so a button that was already off stays
// off. Taking the lists out with std::exchange leaves them empty, so the next hold records fresh
// states. Controls that are gone by now are skipped.
void OnboardingMediator::RestoreButtons() {
    for (const SelectableState& held : std::exchange(_buttons, {})) {
        if (held.control) {
            held.control->Interactable = held.interactable;
        }
    }
    for (const SelectableState& held : std::exchange(_toggles, {})) {
        if (held.control) {
            held.control->Interactable = held.interactable;
        }
    }
    for (const ScrollState& held : std::exchange(_scrolRect, {})) {
        if (held.scroll) {
            held.scroll->SetEnabled(held.enabled);
        }
    }
}

void OnboardingMediator::DisableTrackerCloseButtons(const Ref<TrackerView>& trackerView) {
    if (!_holdsTrackers || !_applicationModel->EnabledOnboarding ||
        _playerModel->Properties().LastCompletedTutorialStep == TutorialSteps::Completed) {
        return;
    }
    // The first tracker is kept: while it exists, a later argument does not replace it.
    if (!_trackerView) {
        _trackerView = trackerView;
    }
    if (!_trackerView) {
        return;
    }
    _trackerView->closeButtonsEnabled = false;
    for (const Ref<InfoBubbleBasicView>& bubble : _trackerView->GetComponentsInChildren<InfoBubbleBasicView>()) {
        bubble->InputEnable = false;
    }
}

void OnboardingMediator::RestoreTrackerCloseButtons(bool stopHolding) {
    if (_trackerView) {
        _trackerView->closeButtonsEnabled = true;
        for (const Ref<InfoBubbleBasicView>& bubble :
             _trackerView->GetComponentsInChildren<InfoBubbleBasicView>(Inactive::Include)) {
            bubble->InputEnable = true;
        }
    }
    if (stopHolding) {
        _holdsTrackers = false;
        _trackerOpenedSignal->Remove(this, &OnboardingMediator::DisableTrackerCloseButtons);
    }
}

// Deactivates every pickup in the active pool, the one it returns included, so the caller has to
// activate that one to make it usable. If several share the name the last one is returned, and
// without a play model or a match the result is null.
Ref<Pickup> OnboardingMediator::GetActivePickupByName(const std::string& name) {
    const auto playModel = Fetch<IPlayModel>();
    if (!playModel) {
        return {};
    }
    Ref<Pickup> found;
    for (const Ref<Pickup>& item : playModel->ActivePool()) {
        if (!item) {
            continue;
        }
        item->Deactivate();
        if (item->Node().name == name) {
            found = item;
        }
    }
    return found;
}

void OnboardingMediator::DeactivateNewPickup(const Ref<Pickup>& item) {
    if (item) {
        item->Deactivate();
    }
}

void OnboardingMediator::SetCanvasOverlay() {
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        canvas->SetMode(RenderMode::Overlay);
        // This order stays on the canvas after SetCanvasCameraSpace, which changes only the mode
        // and the camera.
        canvas->SortingOrder = 150;
    }
}

void OnboardingMediator::SetCanvasCameraSpace() {
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>()) {
        canvas->SetMode(RenderMode::Camera);
        canvas->SetWorldCamera(Camera::Main());
    }
}

}  // namespace tarnwick
