#pragma once

#include <vector>

#include "engine/ui/pointer_events.h"

namespace tarnwick {

struct Touch;

/// Follows one finger from its press to its release, and sends the events that it causes.
class PointerTracker {
public:
    /// How far, in pixels, a finger may stray before it drags. A dense screen allows more.
    static constexpr float kDragThreshold = 10;

    explicit PointerTracker(const Touch& touch);

    int Id() const { return _event.PointerId; }
    /// Whether the finger is on this object or one of its descendants.
    bool IsOver(const SceneObject& object) const;

    void Press();
    void Move(const Touch& touch);
    void Release(bool mayClick);

private:
    bool HasStrayed() const;
    RaycastResult Raycast() const;
    void Hover(const Ref<SceneObject>& object);
    void BeginDrag();

    PointerEventData _event;
    std::vector<RaycastResult> _hitsAtPress;
    Ref<SceneObject> _clickTarget;
    /// The object under the finger, then its ancestors.
    std::vector<Ref<SceneObject>> _hovered;
};

}  // namespace tarnwick
