#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// A box that rays on its object's layer can hit. It moves, turns and scales with the object; masks do not clip it.
class BoxCollider : public Component {
public:
    void Describe(Fields& fields) override;

    /// The box in the object's own space.
    Rect LocalBox() const;
    bool Contains(Vec2 worldPoint) const;

    /// Unset, it is the size of the object's rectangle.
    std::optional<Vec2> Size;
    /// From the centre of the object's rectangle.
    Vec2 Offset;
};

/// The enabled colliders of a layer's active objects that contain a world point, topmost first.
/// For a touch, the point is `camera->ScreenToWorldPoint(position)`.
std::vector<Ref<BoxCollider>> CollidersAt(Vec2 worldPoint, Layer layer);

}  // namespace tarnwick
