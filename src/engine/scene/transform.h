#pragma once

#include <optional>

#include "engine/math/affine.h"

namespace tarnwick {

class SceneObject;

/// Where an object lies in its parent's rectangle. Every object has one; a new one is 100 by 100 and centred.
struct Placement {
    /// The anchors span a box in the parent's rectangle, in fractions of it.
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// The object's own origin, in fractions of its rectangle.
    Vec2 pivot{0.5F, 0.5F};
    /// The pivot's offset from the same fraction of the anchor box.
    Vec2 anchoredPosition;
    /// How much larger than the anchor box the rectangle is.
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;

    /// Corners as offsets from the corners of the anchor box.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    /// Fills the parent.
    void Stretch();

    // For walks down the tree, which already know the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Vec2 PositionIn(const Rect& parentRect) const;
    Affine MatrixIn(const Rect& parentRect) const { return Affine::From(PositionIn(parentRect), rotation, scale); }
};

/// An object's placement, with everything that follows from it and its ancestors. Nothing is cached.
class Transform : public Placement {
public:
    explicit Transform(const SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform& other) { return *this = static_cast<const Placement&>(other); }
    Transform& operator=(const Placement& placement) {
        Placement::operator=(placement);
        return *this;
    }

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    Vec2 Size() const { return LocalRect().Size(); }
    /// Keeps the anchors.
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position) { anchoredPosition += position - LocalPosition(); }
    /// The pivot in world space.
    Vec2 Position() const { return LocalToWorld().origin; }
    /// Does nothing under a parent that is scaled to zero.
    void SetPosition(Vec2 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;

    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().MapPoint(localPoint); }
    /// Empty when the object is scaled to zero.
    std::optional<Vec2> ToLocal(Vec2 worldPoint) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const { return LocalToWorld().MapCorners(LocalRect()); }
    Rect WorldBounds() const { return Rect::Around(WorldCorners()); }

private:
    Rect ParentRect() const;
    std::pair<Affine, Rect> Resolve() const;

    const SceneObject& _object;
};

}  // namespace tarnwick
