#pragma once

#include "engine/event/ref.h"
#include "engine/math/vec.h"

namespace tarnwick {

class Camera;
class SceneObject;

/// A UI object under a screen point.
struct RaycastResult {
    Ref<SceneObject> Object;
    Ref<Camera> EventCamera;  ///< Empty on an overlay canvas.
};

/// One finger, or the mouse, from its press to its release. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int PointerId = 0;
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
    Vec2 ScrollDelta;
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;
    Ref<SceneObject> PointerPress;  ///< The object that took the press; it also gets the release and the click.
    Ref<SceneObject> PointerDrag;   ///< The object that gets the drag.
    bool EligibleForClick = false;
    bool Dragging = false;
    bool UseDragThreshold = true;  ///< A potential-drag handler may clear it to be dragged from the first pixel.

    const Ref<Camera>& PressEventCamera() const { return PressRaycast.EventCamera; }
};

// A component receives an event by inheriting its interface. An event goes to the enabled handlers of the nearest
// object that has one, from the hit object upwards. Enter and exit go to every ancestor.

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Heard only by the object that took the press, with a down or a click handler.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Only an object with this handler is dragged. The other three drag events go to the same object.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

/// Heard every frame by the event system's selected object.
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

}  // namespace tarnwick
