#pragma once

#include <array>

#include "engine/math/vec.h"

namespace tarnwick {

/// An upright rectangle, from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 bottomLeft, Vec2 size) { return {bottomLeft, bottomLeft + size}; }
    static Rect Around(const std::array<Vec2, 4>& corners) {
        Rect bounds{corners[0], corners[0]};
        for (const Vec2 corner : corners) {
            bounds = bounds.Union({corner, corner});
        }
        return bounds;
    }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// The point at a fraction of the size: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace tarnwick
