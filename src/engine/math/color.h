/*
 * Holds a colour as four floats, with arithmetic that treats alpha like the other channels and
 * does not clamp. Results may therefore leave the range from 0 to 1 until `ToHex` clamps them for
 * writing.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// A colour with straight alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    /// Writes "#rrggbbaa".
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    // Differences may be negative, which `Lerp` relies on: going from 1 to 0 adds -1 times `t`.
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
    // Compares exactly, without the tolerance that `Vec2` has.
    friend bool operator==(Color, Color) = default;
};

}  // namespace tarnwick
