/*
 * Sets the overlay up, clears its state for a new sub-step, and measures where things stand.
 * Targets, holes and the bubble live in different spaces, so each is brought into the local space
 * of the view's `Root`, here called the canvas, by mapping a rectangle's corners and taking the
 * box around them. The lights, the arrow and the dialog are all placed from such boxes.
 * `CurrentLayout` and `IsSettled` read the same state back and change nothing.
 */
#include "onboarding/overlay/tutorial_overlay.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/tween/tween_group.h"
#include "engine/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "frame/views/screen_targets.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/overlay/overlay_entries.h"

namespace tarnwick {

namespace {

// The second light has no canvas group of its own in the view, so it takes the one beside its
// closing tweens; an empty reference gives an empty group.
Ref<CanvasGroup> GroupOf(const Ref<TweenGroup>& group) {
    return group ? group->GetComponent<CanvasGroup>() : Ref<CanvasGroup>();
}

}  // namespace

// The initialisers read the member `_view`, not the parameter that was moved from, so `_view` must
// stay declared before the spotlights. The view must not be null. The first light alone is handed
// a callback that takes the grey away.
TutorialOverlay::TutorialOverlay(Ref<OnboardingView> view, std::shared_ptr<OnboardingModel> model,
                                 std::shared_ptr<IExtendedLocalizationManager> localization)
    : _view(std::move(view)),
      _model(std::move(model)),
      _localization(std::move(localization)),
      _spotlight(_view->maskTweenGroupIn, _view->maskTweenGroupOut, _view->canvasSpotlight,
                 Action(this, [this] { ShowOverlay(0); })),
      _secondSpotlight(_view->secondMaskTweenGroupIn, _view->secondMaskTweenGroupOut,
                       GroupOf(_view->secondMaskTweenGroupOut)) {}

// Open lights, the arrow and the dialog stay as they are: clearing the kept areas does not move a
// bubble, which keeps its place until it is next placed.
void TutorialOverlay::ResetIndex() {
    _arrowIndex = 0;
    _spotlightIndex = 0;
    _dialogIndex = 0;
    _focusIndex = 0;
    _keptClear.clear();
    _named.clear();
}

// The image's colour carries the opacity and the group merely switches: 0.6 gives an image alpha
// of 0.6 under a group alpha of 1, while 0 turns both off.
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
        // A corner that cannot be mapped is skipped. The first one found starts the box: (100, 50)
        // and then (300, 150) give 100 to 300 by 50 to 150.
        if (const auto local = ScreenToLocal(_view->Root->transform, corner, camera)) {
            bounds = bounds ? bounds->Union({*local, *local}) : Rect{*local, *local};
        }
    }
    return bounds.value_or(Rect{});
}

// Goes by way of the world, then through the canvas's camera. On a turned canvas the result is the
// box around the area, so going there and back may enlarge it.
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

// No camera takes part, so this suits the world of the tutorial's own canvas, such as a
// spotlight's hole, and not a point of the game.
Rect TutorialOverlay::WorldToCanvas(const Rect& world) const {
    std::optional<Rect> bounds;
    for (const Vec2 corner : {world.min, world.max, Vec2{world.min.x, world.max.y}, Vec2{world.max.x, world.min.y}}) {
        if (const auto local = _view->Root->transform.ToLocal(corner)) {
            bounds = bounds ? bounds->Union({*local, *local}) : Rect{*local, *local};
        }
    }
    return bounds.value_or(Rect{});
}

// Going by the screen lets a target under another canvas or camera be measured against the
// overlay's own parts.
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
        // A control that pulses is lit as it is at the top of its pulse, or as it is now where a game's own
        // animation swells it further.
        if (const Vec2 now = target->transform.scale; target == _pulsed && now.x > 0 && now.y > 0) {
            // With a pulse to 1.2, a control 100 wide at scale 1 has its half of 50 raised to 60;
            // at scale 1.2 the factor is 1 and it already measures 120. The box so stays the same
            // through the pulse, and following it does not refit the light each frame.
            const Vec2 half = shown.Size() / 2;
            const Vec2 top{half.x * std::max(1.F, _pulse.x / now.x), half.y * std::max(1.F, _pulse.y / now.y)};
            shown = {shown.Center() - top, shown.Center() + top};
        }
        bounds = bounds ? bounds->Union(shown) : shown;
    }
    return bounds;
}

Rect TutorialOverlay::CanvasToWorld(const Rect& area) const {
    return Rect::Around(_view->Root->transform.LocalToWorld().MapCorners(area));
}

// Climbs from each target through its parents; one target inside the overlay is enough. Null
// targets and an empty list count as outside.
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
        // One hole over two targets gives one entry here and two in `litTargets`, so the lists do
        // not match by index.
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
            // The end of the way in is taken rather than the present position, so a bubble still
            // sliding reports the place it is going to.
            rest = {in->ToVector3.x, in->ToVector3.y};
        }
        for (const Rect& part : BubbleParts()) {
            // The parts are measured around the bubble's position: one from -200 to 200 with the
            // bubble at rest at 150 covers -50 to 350. That is in the parent's space, hence the
            // parent's matrix below.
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

// The dialog's slide, the focus pulse and the pinch hint do not count.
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

Vec2 TutorialOverlay::GetUIPosition(Vec2 world) const {
    const Ref<Canvas> canvas = _view->GetComponentInParent<Canvas>();
    const Ref<Camera> camera = Camera::Main();
    // Without a canvas or a main camera the world point comes back unconverted.
    if (!canvas || !camera) {
        return world;
    }
    const Vec2 size = canvas->GetTransform().Size();
    const Vec2 viewport = camera->WorldToViewportPoint(world);
    // The viewport runs from 0 to 1 and the canvas from its centre: on a canvas of 1920 by 1080,
    // (0.75, 0.5) becomes (480, 0).
    return {viewport.x * size.x - 0.5F * size.x, viewport.y * size.y - 0.5F * size.y};
}

}  // namespace tarnwick
