#pragma once

#include <numbers>
#include <optional>

#include "engine/math/rect.h"

namespace tarnwick {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A mapping between flat spaces: where the two axes and the origin of the inner space lie in the outer one.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        const float sine = std::sin(degrees * kRadiansPerDegree);
        return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
    }

    Vec2 MapVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }
    std::array<Vec2, 4> MapCorners(const Rect& rect) const {
        auto corners = rect.Corners();
        for (Vec2& corner : corners) {
            corner = MapPoint(corner);
        }
        return corners;
    }

    /// Empty when a scale of zero has flattened the space.
    std::optional<Affine> Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (!std::isnormal(determinant)) {
            return std::nullopt;
        }
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.MapVector(origin);
        return inverse;
    }

    /// Applies `inner` first.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.MapVector(inner.xAxis), outer.MapVector(inner.yAxis), outer.MapPoint(inner.origin)};
    }
};

}  // namespace tarnwick
