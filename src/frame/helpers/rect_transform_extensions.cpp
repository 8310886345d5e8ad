/*
 * Helpers for UI geometry: clamping and comparing vectors, zooming about a screen point,
 * stretching, and testing two objects for overlap in the first one's local space.
 */
#include "frame/helpers/rect_transform_extensions.h"

#include "engine/render/camera.h"

namespace tarnwick {

Vec2 ClampAllComponents(Vec2 vector, float min, float max) {
    const auto clamp = [=](float value) { return value < min ? min : std::min(value, max); };
    return {clamp(vector.x), clamp(vector.y)};
}

bool AreAlmostEqual(Vec2 vector, Vec2 to, float threshold) {
    // Compares the squared distance, so a threshold of 0.01 accepts points less than 0.1 apart.
    return (vector - to).SquaredLength() < threshold;
}

Vec2 ZoomAroundPivot(Transform& target, const Ref<Camera>& camera, Vec2 screenPivot, float zoomDelta, float minZoom,
                     float maxZoom, bool autoTranslate) {
    const Vec2 scale = target.scale;
    const Vec2 newScale = ClampAllComponents(scale + Vec2{zoomDelta, zoomDelta}, minZoom, maxZoom);
    // Taken before the scale changes, because the local point under the pivot depends on it.
    const auto local = ScreenToLocal(target, screenPivot, camera);
    if (newScale == scale || !local) {
        return target.anchoredPosition;
    }
    target.scale = newScale;
    // Moves back by as much as scaling shifts the pivot's point. With a local x of 100, going from
    // scale 1 to 1.5 moves the position by -50.
    const Vec2 position = target.anchoredPosition + *local * (scale - newScale);
    if (autoTranslate) {
        target.anchoredPosition = position;
    }
    // Without autoTranslate the scale has changed already, and the caller has to apply this
    // position.
    return position;
}

void SetStretched(Transform& target, float left, float right, float top, float bottom) {
    target.pivot = {0.5F, 0.5F};
    target.Stretch();
    target.SetOffsets({left, bottom}, {-right, -top});
}

Rect GetLocalRect(const Transform& space, const Transform& target) {
    const auto corners = target.WorldCorners();
    return {space.ToLocal(corners[0]).value_or(Vec2{}), space.ToLocal(corners[2]).value_or(Vec2{})};
}

bool Overlaps(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    return first && second && first->transform.LocalRect().Overlaps(GetLocalRect(first->transform, second->transform));
}

}  // namespace tarnwick
