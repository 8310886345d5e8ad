/*
 * Tests world points against boxes by taking the point into the object's own space, so the box
 * itself stays upright there.
 */
#include "engine/ui/box_collider.h"

#include <algorithm>

#include "engine/reflect/fields.h"
#include "engine/scene/world.h"

namespace tarnwick {

void BoxCollider::Describe(Fields& fields) {
    fields.Add("Size", Size);
    fields.Add("Offset", Offset);
}

// A centred rectangle of 100 by 40 with an offset of (10, 0) and no size of its own gives a box
// from -40 to 60 across.
Rect BoxCollider::LocalBox() const {
    const Rect rect = GetTransform().LocalRect();
    const Vec2 size = Size.value_or(rect.Size());
    return Rect::FromSize(rect.Center() + Offset - size / 2, size);
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
    // Without a local point, nothing is hit.
    const std::optional<Vec2> local = GetTransform().ToLocal(worldPoint);
    return local && LocalBox().Contains(*local);
}

std::vector<Ref<BoxCollider>> CollidersAt(Vec2 worldPoint, Layer layer) {
    std::vector<Ref<BoxCollider>> hits = FindComponents<BoxCollider>();
    std::erase_if(hits, [&](const Ref<BoxCollider>& collider) {
        return !collider->Enabled() || collider->Node().layer != layer || !collider->Contains(worldPoint);
    });
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace tarnwick
