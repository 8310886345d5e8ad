#pragma once

#include "engine/event/ref.h"
#include "engine/scene/transform.h"

namespace tarnwick {

class Camera;

Vec2 ClampAllComponents(Vec2 vector, float min, float max);
/// The threshold applies to the squared distance.
bool AreAlmostEqual(Vec2 vector, Vec2 to, float threshold);

/// Changes the target's scale by `zoomDelta`, within the limits, and returns the anchored position that keeps the
/// content under `screenPivot` where it is. With `autoTranslate` it also moves there. An empty camera means an overlay.
Vec2 ZoomAroundPivot(Transform& target, const Ref<Camera>& camera, Vec2 screenPivot, float zoomDelta, float minZoom,
                     float maxZoom, bool autoTranslate);
/// Fills the parent but for the four margins.
void SetStretched(Transform& target, float left, float right, float top, float bottom);
/// The target's rectangle in the space of `space`.
Rect GetLocalRect(const Transform& space, const Transform& target);
/// False when either is gone. Edges that only touch do not overlap.
bool Overlaps(const Ref<SceneObject>& first, const Ref<SceneObject>& second);

}  // namespace tarnwick
