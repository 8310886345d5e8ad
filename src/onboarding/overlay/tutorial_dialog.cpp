#include <algorithm>
#include <cmath>
#include <optional>

#include "core/tween/tween_group.h"
#include "engine/log.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/overlay/overlay_entries.h"
#include "onboarding/overlay/tutorial_overlay.h"

namespace tarnwick {

namespace {

void SetTouchable(const Ref<CanvasGroup>& group, bool touchable) {
    if (group) {
        group->Interactable = touchable;
        group->BlocksRaycasts = touchable;
    }
}

void SetSize(const Ref<SceneObject>& rect, float width, float height) {
    if (rect) {
        rect->transform.SetSize({width, height});
    }
}

/// The room kept between the dialog and the screen's edges or what it keeps clear of.
constexpr float kDialogGap = 8;
/// How much more it counts to hide a control that an arrow points at, or that the text names, than as much of the
/// rest: so much more that any other place is better.
constexpr float kNeededAreaWeight = 1000;

}  // namespace

// Dialogs.

void TutorialOverlay::ShowDialog(Delegate<> action, std::vector<std::string> args) {
    const auto* settings = _model->CurrentSettings();
    const DialogProperties* dialog = EntryAt(settings ? &settings->Dialog : nullptr, _dialogIndex);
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
        std::string text = _localization->GetString(*dialog->DialogID);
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
    LayOutTall(*dialog);

    const Ref<SceneObject> bubble = FirstTweenTarget(view.dialogbubbleTweenGroupIn);
    if (bubble) {
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, dialog->DialogPositionY});
        // The portrait and the continue button stand on the bubble's edges, which are the paper's.
        SetSize(bubble, dialog->DialogBackgroundWidth, dialog->DialogBackgroundHeight);
    }
    if (view.characterImage) {
        view.characterImage->SetActive(dialog->HasCharacter());
        if (dialog->HasCharacter()) {
            const auto* portrait = _model->Characters.Find(*dialog->DialogCharacter);
            const auto sprite = portrait ? *portrait : nullptr;
            view.characterImage->SetSprite(sprite);
            if (view.characterMaskImage) {
                view.characterMaskImage->SetSprite(sprite);
            }
        }
    }
    // The bubble slides in sideways at its configured height, and later leaves at the same height.
    if (auto* in = FirstTween(view.dialogbubbleTweenGroupIn)) {
        in->FromVector3 = {in->FromVector3.x, dialog->DialogPositionY, 0};
        in->ToVector3 = {dialog->DialogPositionX, dialog->DialogPositionY, 0};
    }
    if (auto* out = FirstTween(view.dialogbubbleTweenGroupOut)) {
        out->FromVector3 = {dialog->DialogPositionX, dialog->DialogPositionY, 0};
        out->ToVector3 = {out->ToVector3.x, dialog->DialogPositionY, 0};
    }
    _dialogPosition = {dialog->DialogPositionX, dialog->DialogPositionY};
    _dialogShown = true;
    PlaceDialog();
    if (view.dialogbubbleTweenGroupIn) {
        if (action) {
            view.dialogbubbleTweenGroupIn->OnTweenComplete.Add(action);
            view.dialogbubbleTweenGroupIn->OnTweenComplete.Add(this, &TutorialOverlay::DialogCompleteIn);
        }
        _dialogIn.Stop();
        _dialogIn = StartRoutine(BringDialogIn());
    } else if (action) {
        action();
    }
    _dialogIndex += 1;
}

void TutorialOverlay::LayOutTall(const DialogProperties& dialog) {
    const OnboardingView& view = *_view;
    if (!view.rectText || !view.rectCharacter) {
        return;
    }
    if (!_textPlace) {
        _textPlace = view.rectText->transform.anchoredPosition;
        _characterPlace = view.rectCharacter->transform.anchoredPosition;
    }
    // A paper taller than it is wide, as fits beside a file, carries its text across its top, and its speaker stands
    // at its foot beside the continue button.
    constexpr float kMargin = 30;
    const bool tall = dialog.DialogBackgroundHeight > dialog.DialogBackgroundWidth;
    const float top = dialog.DialogBackgroundHeight / 2;
    view.rectText->transform.anchoredPosition =
        tall ? Vec2{0, top - kMargin - dialog.DialogTextHeight / 2} : *_textPlace;
    view.rectCharacter->transform.anchoredPosition = tall ? Vec2{_characterPlace.x, kMargin - top} : _characterPlace;
}

void TutorialOverlay::KeepDialogClearOf(const Rect& area, Shown by) {
    if (!area.IsEmpty()) {
        _keptClear.push_back({area, by});
        PlaceDialog();
    }
}

void TutorialOverlay::ForgetShown(Shown by) {
    std::erase_if(_keptClear, [by](const KeptArea& kept) { return kept.by == by; });
}

std::vector<Rect> TutorialOverlay::BubbleParts() const {
    const OnboardingView& view = *_view;
    const Ref<SceneObject> bubble = FirstTweenTarget(view.dialogbubbleTweenGroupIn);
    std::vector<Rect> parts;
    if (!bubble) {
        return parts;
    }
    // Its paper, and the portrait that stands above it.
    for (const Ref<SceneObject>& part : {view.rectBackground, view.rectCharacter}) {
        if (!part || !part->IsActiveInHierarchy()) {
            continue;
        }
        std::optional<Rect> covered;
        for (const Vec2 corner : part->transform.WorldCorners()) {
            if (const auto local = bubble->transform.ToLocal(corner)) {
                covered = covered ? covered->Union({*local, *local}) : Rect{*local, *local};
            }
        }
        if (covered) {
            parts.push_back(*covered);
        }
    }
    return parts;
}

void TutorialOverlay::PlaceDialog() {
    const Ref<SceneObject> bubble = FirstTweenTarget(_view->dialogbubbleTweenGroupIn);
    if (!_dialogShown || !bubble || !_view->Root) {
        return;
    }
    const std::vector<Rect> parts = BubbleParts();
    if (!parts.empty()) {
        MoveDialogTo(LeastHidingPlace(parts), *bubble);
    }
}

float TutorialOverlay::HiddenBy(const std::vector<Rect>& parts, Vec2 at) const {
    float covered = 0;
    for (const Rect& part : parts) {
        const Rect placed{{at.x + part.min.x - kDialogGap, at.y + part.min.y - kDialogGap},
                          {at.x + part.max.x + kDialogGap, at.y + part.max.y + kDialogGap}};
        for (const KeptArea& kept : _keptClear) {
            const Rect cut = kept.area.Intersection(placed);
            if (!cut.IsEmpty()) {
                const bool needed = kept.by == Shown::Arrow || kept.by == Shown::Named;
                covered += cut.Width() * cut.Height() * (needed ? kNeededAreaWeight : 1);
            }
        }
    }
    return covered;
}

Vec2 TutorialOverlay::LeastHidingPlace(const std::vector<Rect>& parts) const {
    Rect reach = parts.front();
    for (const Rect& part : parts) {
        reach = reach.Union(part);
    }
    const Vec2 half = _view->Root->transform.Size() / 2;
    const Vec2 lowest{-half.x + kDialogGap - reach.min.x, -half.y + kDialogGap - reach.min.y};
    const Vec2 highest{half.x - kDialogGap - reach.max.x, half.y - kDialogGap - reach.max.y};
    // The candidates: first at the configured side, at the configured or the mirrored height, just above or below a
    // kept area, or at an edge of the screen; then, where no height hides nothing, just beside a kept area or at a
    // side of the screen.
    std::vector<float> heights{_dialogPosition.y, -_dialogPosition.y, lowest.y, highest.y};
    std::vector<float> sides{lowest.x, highest.x};
    for (const KeptArea& kept : _keptClear) {
        heights.push_back(kept.area.max.y + kDialogGap - reach.min.y + 1);
        heights.push_back(kept.area.min.y - kDialogGap - reach.max.y - 1);
        sides.push_back(kept.area.max.x + kDialogGap - reach.min.x + 1);
        sides.push_back(kept.area.min.x - kDialogGap - reach.max.x - 1);
    }
    const auto within = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : value;
    };
    // A step away from the configured side counts more than one up or down: the side is the step's own choice.
    const auto distance = [this](Vec2 from) {
        return std::abs(from.y - _dialogPosition.y) + 4 * std::abs(from.x - _dialogPosition.x);
    };
    Vec2 placed = _dialogPosition;
    float least = HiddenBy(parts, placed);
    const auto consider = [&](Vec2 at, bool sideways) {
        at = {within(at.x, lowest.x, highest.x), within(at.y, lowest.y, highest.y)};
        if (!sideways) {
            at.x = _dialogPosition.x;
        }
        const float covered = HiddenBy(parts, at);
        if (covered < least || (covered == least && distance(at) < distance(placed))) {
            placed = at;
            least = covered;
        }
    };
    for (const float height : heights) {
        consider({_dialogPosition.x, height}, false);
    }
    if (least > 0) {
        for (const float side : sides) {
            for (const float height : heights) {
                consider({side, height}, true);
            }
        }
    }
    return placed;
}

void TutorialOverlay::MoveDialogTo(Vec2 placed, SceneObject& bubble) {
    OnboardingView& view = *_view;
    auto* in = FirstTween(view.dialogbubbleTweenGroupIn);
    auto* out = FirstTween(view.dialogbubbleTweenGroupOut);
    // It comes and goes by the side nearer its place, so as to pass over nothing of the screen's middle; a bubble in
    // the middle comes from the left and leaves to the right.
    if (out) {
        out->FromVector3 = {placed.x, placed.y, 0};
        out->ToVector3 = {std::copysign(out->ToVector3.x, placed.x < 0 ? -1.F : 1.F), placed.y, 0};
    }
    const Vec2 now = bubble.transform.LocalPosition();
    if (!in) {
        bubble.transform.SetLocalPosition(placed);
        return;
    }
    const float startX = std::copysign(in->FromVector3.x, placed.x > 0 ? 1.F : -1.F);
    const Vec2 rest{in->ToVector3.x, in->ToVector3.y};
    in->ToVector3 = {placed.x, placed.y, 0};
    if (view.dialogbubbleTweenGroupIn->IsPlaying()) {
        if (rest == placed) {
            return;
        }
        // On its way in, it goes on from where it is to the new place.
        view.dialogbubbleTweenGroupIn->CancelAll(false);
        in->FromVector3 = {now.x, placed.y, 0};
        view.dialogbubbleTweenGroupIn->PlayGroup();
    } else {
        // At rest it moves at once; still out, it comes in at the new height.
        bubble.transform.SetLocalPosition({now.x == rest.x ? placed.x : now.x, placed.y});
    }
    in->FromVector3 = {startX, placed.y, 0};
}

Routine TutorialOverlay::BringDialogIn() {
    const auto placing = [this] {
        return _arrowCoroutine.IsRunning() ||
               std::ranges::any_of(_lightsToPlace, [](const RoutineHandle& light) { return light.IsRunning(); });
    };
    do {
        co_await NextFrame();
    } while (placing());
    _view->dialogbubbleTweenGroupIn->PlayGroup();
}

void TutorialOverlay::DialogCompleteIn() {
    _view->dialogbubbleTweenGroupIn->OnTweenComplete.Clear();
}

void TutorialOverlay::HideDialog(Delegate<> action) {
    OnboardingView& view = *_view;
    if (!view.dialogbubbleTweenGroupOut) {
        if (action) {
            action();
        }
        return;
    }
    if (action) {
        view.dialogbubbleTweenGroupOut->OnTweenComplete.Add(action);
        view.dialogbubbleTweenGroupOut->OnTweenComplete.Add(this, &TutorialOverlay::DialogCompleteOut);
    }
    // Asked out before it has come in, it comes and goes as it would have at once.
    if (_dialogIn.IsRunning()) {
        _dialogIn.Stop();
        if (view.dialogbubbleTweenGroupIn) {
            view.dialogbubbleTweenGroupIn->PlayGroup();
        }
    }
    SetTouchable(view.canvasDialogBubble, false);
    _dialogShown = false;
    view.dialogbubbleTweenGroupOut->PlayGroup();
}

void TutorialOverlay::DialogCompleteOut() {
    _view->dialogbubbleTweenGroupOut->OnTweenComplete.Clear();
}

void TutorialOverlay::KeepDialogOff(std::string_view name) {
    const Ref<SceneObject> named = ScreenTargets::Current().Find(name).Object;
    if (!named || !named->IsActiveInHierarchy()) {
        Log::Warning("The tutorial's dialog speaks of \"{}\", which no screen shows", name);
        return;
    }
    KeepDialogOff(named);
}

void TutorialOverlay::KeepDialogOff(const Ref<SceneObject>& shown) {
    if (!shown || !shown->IsActiveInHierarchy()) {
        return;
    }
    _named.push_back(shown);
    KeepDialogClearOf(ScreenToCanvas(ShownRectOf(*shown)), Shown::Named);
}

}  // namespace tarnwick
