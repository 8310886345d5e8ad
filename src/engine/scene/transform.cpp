/*
 * Works out rectangles, positions and matrices from anchors, pivot, offsets and scale. Results are
 * computed on request by recursing through the parents, so a change to an ancestor shows at once,
 * and each query costs a walk up to the root.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"

namespace tarnwick {

// The inverse of `OffsetMin` and `OffsetMax`. With a centred pivot, offsets 10 and 110 give a size
// of 100 and a position of 10 + 100 * 0.5 = 60.
void Placement::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

void Placement::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({}, {});
}

// In a parent 200 wide, anchors 0 and 1 with a `sizeDelta` of -20 give a width of 180, from -90 to
// 90 around a centred pivot.
Rect Placement::RectIn(const Rect& parentRect) const {
    const float width = (parentRect.max.x - parentRect.min.x) * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = (parentRect.max.y - parentRect.min.y) * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {{-width * pivot.x, -height * pivot.y}, {width * (1 - pivot.x), height * (1 - pivot.y)}};
}

Vec2 Placement::PositionIn(const Rect& parentRect) const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + anchoredPosition;
}

void Transform::SetPosition(Vec2 position) {
    const SceneObject* parent = _object.ParentNode();
    if (const auto local = parent ? parent->transform.ToLocal(position) : position) {
        SetLocalPosition(*local);
    }
}

Vec2 Transform::WorldScale() const {
    const SceneObject* parent = _object.ParentNode();
    return parent ? parent->transform.WorldScale() * scale : scale;
}

float Transform::WorldRotation() const {
    const SceneObject* parent = _object.ParentNode();
    return parent ? parent->transform.WorldRotation() + rotation : rotation;
}

Affine Transform::LocalToWorld() const {
    return Resolve().first;
}

std::optional<Vec2> Transform::ToLocal(Vec2 worldPoint) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? std::optional(inverse->MapPoint(worldPoint)) : std::nullopt;
}

Rect Transform::ParentRect() const {
    const SceneObject* parent = _object.ParentNode();
    return parent ? parent->transform.LocalRect() : Rect{};
}

// Carries matrix and rectangle down together, because each level's matrix needs its parent's
// rectangle. One recursion thus serves both; a root starts from the defaults.
std::pair<Affine, Rect> Transform::Resolve() const {
    const SceneObject* parent = _object.ParentNode();
    const auto [parentMatrix, parentRect] = parent ? parent->transform.Resolve() : std::pair<Affine, Rect>();
    return {parentMatrix * MatrixIn(parentRect), RectIn(parentRect)};
}

}  // namespace tarnwick
