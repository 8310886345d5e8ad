/*
 * Turns the touches of one finger into enter, exit, down, up, click and drag events. The
 * constructor records what lies under the press, Press picks the targets, Move updates hover and
 * drag, and Release ends both, so they have to be called in that order. All of them share one
 * _event, which is also what the handlers receive, so its fields must be up to date before each
 * delivery.
 */
#include "engine/ui/pointer_tracker.h"

#include <algorithm>

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/ui/event_delivery.h"
#include "engine/ui/event_system.h"

namespace tarnwick {

PointerTracker::PointerTracker(const Touch& touch)
    : _event{.PointerId = touch.FingerId, .Position = touch.Position, .PressPosition = touch.Position},
      _hitsAtPress(EventSystem::RaycastAll(touch.Position)) {
    if (!_hitsAtPress.empty()) {
        _event.CurrentRaycast = _event.PressRaycast = _hitsAtPress.front();
    }
}

bool PointerTracker::IsOver(const SceneObject& object) const {
    return _event.CurrentRaycast.Object && _event.CurrentRaycast.Object->IsUnder(object);
}

void PointerTracker::Press() {
    const Ref<SceneObject> hit = _event.PressRaycast.Object;
    const Ref<SceneObject> downTarget = FindHandler<IPointerDownHandler>(hit);
    // Every view handles clicks. One that merely decorates a button must not take the button's.
    _clickTarget =
        HandlersOf<IPointerClickHandler>(downTarget).empty() ? FindHandler<IPointerClickHandler>(hit) : downTarget;
    // With no down handler under the finger, the click target still counts as pressed and is sent
    // the up event.
    _event.PointerPress = downTarget ? downTarget : _clickTarget;
    _event.EligibleForClick = true;

    Hover(hit);
    Deliver(downTarget, &IPointerDownHandler::OnPointerDown, _event);
    // Only now: the press may have switched on a scroll view, which the same finger should then drag.
    _event.PointerDrag = FindHandler<IDragHandler>(hit);
    Deliver(_event.PointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, _event);
}

void PointerTracker::Move(const Touch& touch) {
    _event.Delta = touch.Position - _event.Position;
    _event.Position = touch.Position;
    _event.CurrentRaycast = Raycast();
    Hover(_event.CurrentRaycast.Object);

    if (!_event.PointerDrag || _event.Delta == Vec2{}) {
        return;
    }
    if (!_event.Dragging && (HasStrayed() || !_event.UseDragThreshold)) {
        BeginDrag();
    }
    if (_event.Dragging) {
        Deliver(_event.PointerDrag, &IDragHandler::OnDrag, _event);
    }
}

void PointerTracker::Release(bool mayClick) {
    _event.EligibleForClick = _event.EligibleForClick && mayClick;
    Deliver(_event.PointerPress, &IPointerUpHandler::OnPointerUp, _event);
    if (_event.EligibleForClick && _clickTarget && IsOver(*_clickTarget)) {
        Deliver(_clickTarget, &IPointerClickHandler::OnPointerClick, _event);
    }
    if (_event.Dragging) {
        Deliver(_event.PointerDrag, &IEndDragHandler::OnEndDrag, _event);
    }
    // An empty chain sends the exit event to everything that is still hovered.
    Hover(nullptr);
}

bool PointerTracker::HasStrayed() const {
    constexpr float kOrdinaryDpi = 160;
    // At 320 dpi the density is 2 and the threshold 20 pixels. At 160 dpi or less, a reported 0
    // included, it stays at 10.
    const float density = std::max(Engine::Display().dpi / kOrdinaryDpi, 1.0F);
    return Distance(_event.Position, _event.PressPosition) >= kDragThreshold * density;
}

RaycastResult PointerTracker::Raycast() const {
    const std::vector<RaycastResult> hits = EventSystem::RaycastAll(_event.Position);
    RaycastResult front = hits.empty() ? RaycastResult() : hits.front();

    // A pressed control shrinks, and must not slip from under a finger that rests on its edge.
    const Ref<SceneObject>& pressed = _event.PressRaycast.Object;
    // An object that was already in the stack at the press is no cover: it merely shows through
    // when the pressed control shrinks. Something that has come up since, such as a popup, takes
    // the finger at once.
    const bool isNewlyCovered =
        front.Object && std::ranges::count(_hitsAtPress, front.Object, &RaycastResult::Object) == 0;
    return !HasStrayed() && !isNewlyCovered && pressed && pressed->IsActiveInHierarchy() ? _event.PressRaycast : front;
}

// Ancestors belong to the chain, so moving between two children of a panel sends events to the
// children but none to the panel.
void PointerTracker::Hover(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> link = object; link; link = link->Parent()) {
        chain.push_back(link);
    }
    // Stored before any event goes out, and compared through local copies, so a handler that leads
    // to another Hover does not disturb these loops.
    const std::vector<Ref<SceneObject>> previous = std::exchange(_hovered, chain);
    for (const Ref<SceneObject>& left : previous) {
        if (std::ranges::count(chain, left) == 0) {
            Deliver(left, &IPointerExitHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<SceneObject>& entered : chain) {
        if (std::ranges::count(previous, entered) == 0) {
            Deliver(entered, &IPointerEnterHandler::OnPointerEnter, _event);
        }
    }
}

void PointerTracker::BeginDrag() {
    Deliver(_event.PointerDrag, &IBeginDragHandler::OnBeginDrag, _event);
    _event.Dragging = true;
    // A list that starts to scroll takes the finger away from the button inside it.
    if (_event.PointerPress != _event.PointerDrag) {
        _event.EligibleForClick = false;
        // Emptied before the handler runs, so that Release no longer finds the button as its press
        // target.
        Deliver(std::exchange(_event.PointerPress, nullptr), &IPointerUpHandler::OnPointerUp, _event);
    }
}

}  // namespace tarnwick
