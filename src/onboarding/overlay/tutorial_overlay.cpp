#include "onboarding/overlay/tutorial_overlay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/tween/tween_group.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/hints/hint_effects.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/overlay/overlay_entries.h"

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

Ref<CanvasGroup> GroupOf(const Ref<TweenGroup>& group) {
    return group ? group->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
}

/// Where an object and the parts of it that show lie on the screen: a marker's pointer may stand beyond its rectangle.
Rect ShownRectOf(const SceneObject& object) {
    Rect shown = ScreenRectOf(object);
    for (const Ref<SceneObject>& part : object.Children()) {
        if (part->IsActiveInHierarchy()) {
            shown = shown.Union(ShownRectOf(*part));
        }
    }
    return shown;
}

}  // namespace

TutorialOverlay::TutorialOverlay(Ref<OnboardingView> view, std::shared_ptr<OnboardingModel> model,
                                 std::shared_ptr<IExtendedLocalizationManager> localization)
    : _view(std::move(view)),
      _model(std::move(model)),
      _localization(std::move(localization)),
      _spotlight(_view->maskTweenGroupIn, _view->maskTweenGroupOut, _view->canvasSpotlight,
                 Action(this, [this] { ShowOverlay(0); })),
      _secondSpotlight(_view->secondMaskTweenGroupIn, _view->secondMaskTweenGroupOut,
                       GroupOf(_view->secondMaskTweenGroupOut)) {}

void TutorialOverlay::ResetCursors() {
    _arrowIndex = 0;
    _spotlightIndex = 0;
    _dialogIndex = 0;
    _focusIndex = 0;
    _keptClear.clear();
    _named.clear();
}

void TutorialOverlay::ShowOverlay(float opacity) const {
    if (_view->overlayImage) {
        _view->overlayImage->SetColor({0, 0, 0, opacity});
    }
    SetAlpha(_view->canvasOverlay, opacity > 0 ? 1 : 0);
}

// Where things show.

Rect TutorialOverlay::ScreenToCanvas(const Rect& screen) const {
    const Ref<Canvas> canvas = _view->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Ref<Camera>();
    std::optional<Rect> bounds;
    for (const Vec2 corner :
         {screen.min, screen.max, Vec2{screen.min.x, screen.max.y}, Vec2{screen.max.x, screen.min.y}}) {
        if (const auto local = ScreenToLocal(_view->Root->transform, corner, camera)) {
            bounds = bounds ? bounds->Union({*local, *local}) : Rect{*local, *local};
        }
    }
    return bounds.value_or(Rect{});
}

Rect TutorialOverlay::CanvasToScreen(const Rect& area) const {
    const Ref<Canvas> canvas = _view->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Ref<Camera>();
    std::optional<Rect> bounds;
    for (const Vec2 corner : _view->Root->transform.LocalToWorld().MapCorners(area)) {
        const Vec2 point = WorldToScreen(corner, camera);
        bounds = bounds ? bounds->Union({point, point}) : Rect{point, point};
    }
    return bounds.value_or(Rect{});
}

Rect TutorialOverlay::WorldToCanvas(const Rect& world) const {
    std::optional<Rect> bounds;
    for (const Vec2 corner : {world.min, world.max, Vec2{world.min.x, world.max.y}, Vec2{world.max.x, world.min.y}}) {
        if (const auto local = _view->Root->transform.ToLocal(corner)) {
            bounds = bounds ? bounds->Union({*local, *local}) : Rect{*local, *local};
        }
    }
    return bounds.value_or(Rect{});
}

Rect TutorialOverlay::CanvasBounds(const SceneObject& target) const {
    return ScreenToCanvas(ScreenRectOf(target));
}

std::optional<Rect> TutorialOverlay::CanvasBounds(const std::vector<Ref<SceneObject>>& targets) const {
    std::optional<Rect> bounds;
    for (const Ref<SceneObject>& target : targets) {
        if (!target) {
            continue;
        }
        Rect shown = CanvasBounds(*target);
        // A control that pulses is lit as it is at the top of its pulse, whatever its size now.
        if (const Vec2 now = target->transform.scale; target == _pulsed && now.x > 0 && now.y > 0) {
            const Vec2 half = shown.Size() / 2;
            const Vec2 top{half.x / now.x * _pulse.x, half.y / now.y * _pulse.y};
            shown = {shown.Center() - top, shown.Center() + top};
        }
        bounds = bounds ? bounds->Union(shown) : shown;
    }
    return bounds;
}

Rect TutorialOverlay::CanvasToWorld(const Rect& area) const {
    return Rect::Around(_view->Root->transform.LocalToWorld().MapCorners(area));
}

bool TutorialOverlay::LightsOwnPart(const std::vector<Ref<SceneObject>>& targets) const {
    return std::ranges::any_of(targets, [&](const Ref<SceneObject>& target) {
        for (Ref<SceneObject> part = target; part; part = part->Parent()) {
            if (part == _view->Root || part == _view->Object()) {
                return true;
            }
        }
        return false;
    });
}

TutorialOverlay::Layout TutorialOverlay::CurrentLayout() const {
    Layout layout;
    for (const auto& [spotlight, targets] :
         {std::pair{&_spotlight, &_lit}, std::pair{&_secondSpotlight, &_secondLit}}) {
        if (!spotlight->IsOpen() || LightsOwnPart(*targets)) {
            continue;
        }
        layout.lit.push_back(CanvasToScreen(WorldToCanvas(spotlight->Hole())));
        for (const Ref<SceneObject>& target : *targets) {
            if (target) {
                layout.litTargets.push_back(ScreenRectOf(*target));
            }
        }
    }
    if (const auto tip = ArrowTip()) {
        layout.arrowTip = CanvasToScreen(Rect{*tip, *tip}).Center();
    }
    // Where the bubble comes to rest: its position is that at the end of its way in.
    const Ref<SceneObject> bubble = FirstTweenTarget(_view->dialogbubbleTweenGroupIn);
    if (_dialogShown && bubble && bubble->Parent()) {
        Vec2 rest = bubble->transform.LocalPosition();
        if (const auto* in = FirstTween(_view->dialogbubbleTweenGroupIn)) {
            rest = {in->ToVector3.x, in->ToVector3.y};
        }
        for (const Rect& part : BubbleParts()) {
            const Rect placed{part.min + rest, part.max + rest};
            const Rect world = Rect::Around(bubble->Parent()->transform.LocalToWorld().MapCorners(placed));
            layout.bubble.push_back(CanvasToScreen(WorldToCanvas(world)));
        }
    }
    for (const Ref<SceneObject>& named : _named) {
        if (named && named->IsActiveInHierarchy()) {
            layout.named.push_back(ShownRectOf(*named));
        }
    }
    return layout;
}

bool TutorialOverlay::IsSettled() const {
    const OnboardingView& view = *_view;
    for (const Ref<TweenGroup>& group :
         {view.maskTweenGroupIn, view.maskTweenGroupOut, view.secondMaskTweenGroupIn, view.secondMaskTweenGroupOut}) {
        if (group && group->IsPlaying()) {
            return false;
        }
    }
    return !_arrowCoroutine.IsRunning() &&
           std::ranges::none_of(_lightsToPlace, [](const RoutineHandle& light) { return light.IsRunning(); });
}

void TutorialOverlay::KeepDialogOff(const Ref<SceneObject>& named) {
    if (named && named->IsActiveInHierarchy()) {
        _named.push_back(named);
        KeepDialogClearOf(ScreenToCanvas(ShownRectOf(*named)), Shown::Named);
    }
}

Vec2 TutorialOverlay::GetUIPosition(Vec2 world) const {
    const Ref<Canvas> canvas = _view->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    if (!canvas || !camera) {
        return world;
    }
    const Vec2 size = canvas->GetTransform().Size();
    const Vec2 viewport = camera->WorldToViewportPoint(world);
    return {viewport.x * size.x - 0.5F * size.x, viewport.y * size.y - 0.5F * size.y};
}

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

}  // namespace tarnwick
