#pragma once

#include <optional>
#include <utility>

#include "engine/math/vec.h"

/// Geometry in space and in the main camera's viewport. Angles are in degrees.
namespace tarnwick::Math {

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};

struct Ray {
    Vec3 origin;
    /// Of unit length.
    Vec3 direction;
};

/// The point on each line that is nearest to the other line; nothing for parallel lines.
std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2);

float SignedDotProduct(Vec3 lhs, Vec3 rhs, Vec3 normal);
/// 1, -1 or 0.
float AngleDirection(Vec3 lhs, Vec3 rhs, Vec3 up);
/// Opposite directions give 0, since they lie on neither side.
float SignedAngle(Vec3 forward, Vec3 direction, Vec3 up);
float SignedAngle(Vec3 direction);
float Angle360(Vec3 forward, Vec3 direction, Vec3 up);
float Angle360(Vec3 direction);
/// Takes off at most one full turn before clamping.
float ClampAngle(float angle, float min, float max);

/// Makes `c1` the box's lowest corner and `c2` its highest.
void OrientCube(Vec3& c1, Vec3& c2);
/// The box must be oriented. Touching does not count.
bool CubeIntersectSphere(Vec3 c1, Vec3 c2, Vec3 origin, float radius);

/// Where the ray meets the plane that lies `distance` from its origin, against `normal`.
Vec3 PointOnPlane(const Ray& ray, float distance, Vec3 normal);
Vec3 PointAtHeight(const Ray& ray, float height);
Vec3 RandomDirection();

/// False on the border, and without a main camera.
bool IsInViewport(Vec2 worldPoint);
/// The point's viewport position or, off screen, the border's point in its direction. Zero without a main camera.
Vec2 ClosestPointInViewport(Vec2 worldPoint);

}  // namespace tarnwick::Math
