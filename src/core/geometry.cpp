/*
 * Computes angles, intersections and nearest points from vectors, and places world points relative
 * to the main camera's viewport. The signed and full-circle angles build on `Angle`, which gives
 * the size, and `AngleDirection`, which gives the side. The viewport functions measure from the
 * viewport's centre, where the border lies at 0.5 on the larger axis.
 */
#include "core/geometry.h"

#include <numbers>

#include "engine/engine.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"

namespace tarnwick::Math {
namespace {

constexpr float kFullTurn = 360;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kHalfViewport = 0.5F;
constexpr Vec2 kViewportCentre{kHalfViewport, kHalfViewport};
constexpr auto kAxes = {&Vec3::x, &Vec3::y, &Vec3::z};

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = a.Length() * b.Length();
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. A vector
    // of almost no length gives 0 instead of a division by zero.
    return lengths < 1e-15F ? 0 : std::acos(std::clamp(Dot(a, b) / lengths, -1.0F, 1.0F)) / kRadiansPerDegree;
}

std::optional<Vec2> OffsetFromViewportCentre(Vec2 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->WorldToViewportPoint(worldPoint) - kViewportCentre) : std::nullopt;
}

float LargerComponent(Vec2 offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

}  // namespace

std::optional<std::pair<Vec3, Vec3>> ClosestPointsOnTwoLines(Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2,
                                                             Vec3 lineVec2) {
    const float a = Dot(lineVec1, lineVec1);
    const float b = Dot(lineVec1, lineVec2);
    const float e = Dot(lineVec2, lineVec2);
    // This is the squared length of the cross product of the two directions, so it is zero for
    // parallel lines and for a direction of zero length.
    const float determinant = a * e - b * b;
    if (determinant == 0) {
        return std::nullopt;
    }
    const float c = Dot(lineVec1, linePoint1 - linePoint2);
    const float f = Dot(lineVec2, linePoint1 - linePoint2);
    // The two factors make the connecting segment perpendicular to both lines. For a line through
    // the origin along x and one through (2, 3, 1) along y, they are 2 and -3, giving (2, 0, 0)
    // and (2, 0, 1).
    return std::pair(linePoint1 + lineVec1 * ((b * f - c * e) / determinant),
                     linePoint2 + lineVec2 * ((a * f - c * b) / determinant));
}

// Positive when `rhs` lies on the side of `normal` x `lhs`. With up and forward as the defaults
// that is +x, so +x has a signed angle of 90 and -x one of -90, which `Angle360` turns into 270.
float SignedDotProduct(Vec3 lhs, Vec3 rhs, Vec3 normal) {
    return Dot(Cross(normal, lhs), rhs);
}

float AngleDirection(Vec3 lhs, Vec3 rhs, Vec3 up) {
    const float product = SignedDotProduct(lhs, rhs, up);
    return product > 0 ? 1.0F : product < 0 ? -1.0F : 0.0F;
}

float SignedAngle(Vec3 forward, Vec3 direction, Vec3 up) {
    return Angle(forward, direction) * AngleDirection(forward, direction, up);
}

float SignedAngle(Vec3 direction) {
    return SignedAngle(kForward, direction, kUp);
}

float Angle360(Vec3 forward, Vec3 direction, Vec3 up) {
    const float angle = SignedAngle(forward, direction, up);
    return angle < 0 ? angle + kFullTurn : angle;
}

float Angle360(Vec3 direction) {
    return Angle360(kForward, direction, kUp);
}

float ClampAngle(float angle, float min, float max) {
    // 400 becomes 40 and -400 becomes -40, while exactly 360 stays as it is.
    if (std::abs(angle) > kFullTurn) {
        angle -= std::copysign(kFullTurn, angle);
    }
    return angle < min ? min : std::min(angle, max);
}

void OrientCube(Vec3& c1, Vec3& c2) {
    for (const auto axis : kAxes) {
        if (c2.*axis < c1.*axis) {
            std::swap(c1.*axis, c2.*axis);
        }
    }
}

bool CubeIntersectSphere(Vec3 c1, Vec3 c2, Vec3 origin, float radius) {
    Vec3 gap;
    for (const auto axis : kAxes) {
        // The distance from the sphere's centre to the box along one axis, zero between the two
        // faces. With crossed corners it would be wrong, so `OrientCube` has to come first for
        // unordered ones.
        gap.*axis = std::max({c1.*axis - origin.*axis, origin.*axis - c2.*axis, 0.0F});
    }
    return gap.SquaredLength() < radius * radius;
}

Vec3 PointOnPlane(const Ray& ray, float distance, Vec3 normal) {
    // Dividing by the cosine turns the distance along the normal into one along the ray: at 60
    // degrees, a plane 6 away is met after 12.
    return ray.origin + ray.direction * (distance / std::cos(Angle(ray.direction, normal * -1) * kRadiansPerDegree));
}

Vec3 PointAtHeight(const Ray& ray, float height) {
    // For a plane above the origin the distance is negative, and so is the cosine of a rising ray,
    // so the point still lies ahead.
    return PointOnPlane(ray, ray.origin.y - height, kUp);
}

Vec3 RandomDirection() {
    Vec3 direction;
    for (const auto axis : kAxes) {
        direction.*axis = Engine::Get<Random>().Range(-1.0F, 1.0F);
    }
    // A draw of exactly zero has no direction and is returned as it is, which avoids dividing by
    // zero.
    return direction == Vec3() ? Vec3() : direction * (1 / direction.Length());
}

bool IsInViewport(Vec2 worldPoint) {
    const std::optional<Vec2> offset = OffsetFromViewportCentre(worldPoint);
    return offset && LargerComponent(*offset) < kHalfViewport;
}

Vec2 ClosestPointInViewport(Vec2 worldPoint) {
    const std::optional<Vec2> offset = OffsetFromViewportCentre(worldPoint);
    // An offset of (1, 0.25) is divided by 2 and ends at (1, 0.625), on the border. The lower
    // limit of 1 leaves points inside unmoved.
    return offset ? kViewportCentre + *offset / std::max(1.0F, LargerComponent(*offset) / kHalfViewport) : Vec2();
}

}  // namespace tarnwick::Math
