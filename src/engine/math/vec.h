#pragma once

#include <algorithm>
#include <cmath>

namespace tarnwick {

/// Whether two floats differ by no more than accumulated rounding.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6F * std::max({1.0F, std::abs(a), std::abs(b)});
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Interpolates without clamping `t`, so that eases may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, from 0 to 1; 0 for an empty range.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0F : Clamp01((value - from) / (to - from));
}

/// Vectors closer together than this are equal.
inline constexpr float kVectorTolerance = 0.00001F;

/// A point, size or direction, with y upward. Products and quotients of two vectors go by component.
struct Vec2 {
    float x = 0;
    float y = 0;

    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }

    float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    /// The zero vector stays zero.
    Vec2 Normalized() const { return *this == Vec2{} ? Vec2{} : *this / Length(); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    Vec2& operator*=(float k) { return *this = *this * k; }
    Vec2& operator/=(float k) { return *this = *this / k; }
    friend bool operator==(Vec2 a, Vec2 b) { return (a - b).SquaredLength() < kVectorTolerance * kVectorTolerance; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Three floats, for authored values that have a depth. The scene itself is flat.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec2 XY() const { return {x, y}; }
    float SquaredLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SquaredLength()); }

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend bool operator==(Vec3 a, Vec3 b) { return (a - b).SquaredLength() < kVectorTolerance * kVectorTolerance; }
};

/// Four floats that are interpolated together.
struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend constexpr Vec4 operator*(Vec4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
    friend bool operator==(Vec4, Vec4) = default;
};

}  // namespace tarnwick
