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
        view.dialogbubbleTweenGroupIn->PlayGroup();
    } else if (action) {
        action();
    }
    _dialogIndex += 1;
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
    OnboardingView& view = *_view;
    const Ref<SceneObject> bubble = FirstTweenTarget(view.dialogbubbleTweenGroupIn);
    if (!_dialogShown || !bubble || !view.Root) {
        return;
    }
    const std::vector<Rect> parts = BubbleParts();
    if (parts.empty()) {
        return;
    }
    Rect reachRect = parts.front();
    for (const Rect& part : parts) {
        reachRect = reachRect.Union(part);
    }
    const Rect* reach = &reachRect;
    constexpr float kGap = 8;
    const float half = view.Root->transform.Size().y / 2;
    const float lowest = -half + kGap - reach->min.y;
    const float highest = half - kGap - reach->max.y;
    // What the dialog would hide at a height: any of the control that an arrow points at, or of what its text
    // names, rules the height out, and of the rest, the less the better.
    const auto hidden = [&](float y) {
        float covered = 0;
        for (const Rect& part : parts) {
            const Rect at{{_dialogPosition.x + part.min.x - kGap, y + part.min.y - kGap},
                          {_dialogPosition.x + part.max.x + kGap, y + part.max.y + kGap}};
            for (const KeptArea& kept : _keptClear) {
                const Rect cut = kept.area.Intersection(at);
                if (!cut.IsEmpty()) {
                    covered +=
                        cut.Width() * cut.Height() * (kept.by == Shown::Arrow || kept.by == Shown::Named ? 1000 : 1);
                }
            }
        }
        return covered;
    };
    // The configured height if it leaves everything shown in view, or else the nearest that hides least: the
    // mirrored one, just above or below a kept area, or an edge of the screen.
    std::vector<float> heights{_dialogPosition.y, -_dialogPosition.y, lowest, highest};
    for (const KeptArea& kept : _keptClear) {
        heights.push_back(kept.area.max.y + kGap - reach->min.y + 1);
        heights.push_back(kept.area.min.y - kGap - reach->max.y - 1);
    }
    float placed = _dialogPosition.y;
    float least = hidden(placed);
    for (float height : heights) {
        if (lowest <= highest) {
            height = std::clamp(height, lowest, highest);
        }
        const float covered = hidden(height);
        if (covered < least ||
            (covered == least && std::abs(height - _dialogPosition.y) < std::abs(placed - _dialogPosition.y))) {
            placed = height;
            least = covered;
        }
    }

    auto* in = FirstTween(view.dialogbubbleTweenGroupIn);
    auto* out = FirstTween(view.dialogbubbleTweenGroupOut);
    if (out) {
        out->FromVector3 = {_dialogPosition.x, placed, 0};
        out->ToVector3 = {out->ToVector3.x, placed, 0};
    }
    if (!in) {
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, placed});
        return;
    }
    const float startX = in->FromVector3.x;
    const bool unmoved = in->ToVector3.y == placed;
    in->ToVector3 = {_dialogPosition.x, placed, 0};
    if (view.dialogbubbleTweenGroupIn->IsPlaying()) {
        if (unmoved) {
            return;
        }
        // On its way in, it goes on from where it is to the new height.
        view.dialogbubbleTweenGroupIn->CancelAll(false);
        in->FromVector3 = {bubble->transform.LocalPosition().x, placed, 0};
        view.dialogbubbleTweenGroupIn->PlayGroup();
    } else {
        bubble->transform.SetLocalPosition({bubble->transform.LocalPosition().x, placed});
    }
    in->FromVector3 = {startX, placed, 0};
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
    _named.push_back(named);
    KeepDialogClearOf(ScreenToCanvas(ShownRectOf(*named)), Shown::Named);
}

}  // namespace tarnwick
