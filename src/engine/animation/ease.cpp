/*
 * Maps progress to the eased fraction. `Ease` settles both ends itself and picks a formula for
 * what lies between; `Out` and `InOut` derive their variants from the "in" shape by mirroring it.
 * The shapes therefore only need to be right from 0 to 1.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnwick {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "in" shape.
using Shape = float (*)(float);

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Starts at 2^-10, about 0.001, rather than 0; `Ease` returns the exact 0 itself.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Beyond 1 the root would be of a negative number, so `t` must stay within the range.
float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    constexpr float kOvershoot = 1.70158F;
    // Negative until `t` is about 0.63, which is the pull back before the start, and exactly 1 at
    // the end.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3F;
    // A swing every 0.3 of the progress, growing with `Expo`: at 0.85 it is at about -0.35.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Four parabolas, each half as wide as the next.
float Bounce(float t) {
    // Runs backwards from 2.75 to 0. Each arc's height is the square of its half width, so
    // neighbours meet at 0 and the largest is the one in force. At `t` 0.5, `fall` is 1.375 and
    // the second arc gives about 0.234.
    const float fall = (1 - t) * 2.75F;
    const auto arc = [fall](float middle, float height) { return height - (fall - middle) * (fall - middle); };
    return std::max({arc(0, 1), arc(1.5F, 0.25F), arc(2.25F, 0.0625F), arc(2.625F, 0.015625F)});
}

float Out(Shape shape, float t) {
    // Turns the shape by half a turn: squared, 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - shape(1 - t);
}

float InOut(Shape shape, float t) {
    // Two half-size copies that meet at 0.5: squared, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5F ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

float Spring(float t) {
    // First reaches 1 at a third of the way, overshoots to about 1.28 near 0.47, then settles.
    return 1 - (1 - t) * (1 - t) * std::cos(t * t * 4.5F * kPi);
}

/// Swings to both sides of the start, ever less.
float Shake(float t) {
    return (1 - t) * std::sin(t * 4 * kPi);
}

}  // namespace

float Ease(EaseType ease, float progress) {
    using enum EaseType;
    const float t = progress;
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return ease == easeShake ? 0 : 1;
    }
    switch (ease) {
        case easeInQuad: return Power<2>(t);
        case easeOutQuad: return Out(Power<2>, t);
        case easeInOutQuad: return InOut(Power<2>, t);
        case easeInCubic: return Power<3>(t);
        case easeOutCubic: return Out(Power<3>, t);
        case easeInOutCubic: return InOut(Power<3>, t);
        case easeInQuart: return Power<4>(t);
        case easeOutQuart: return Out(Power<4>, t);
        case easeInOutQuart: return InOut(Power<4>, t);
        case easeInQuint: return Power<5>(t);
        case easeOutQuint: return Out(Power<5>, t);
        case easeInOutQuint: return InOut(Power<5>, t);
        case easeInSine: return Sine(t);
        case easeOutSine: return Out(Sine, t);
        case easeInOutSine: return InOut(Sine, t);
        case easeInExpo: return Expo(t);
        case easeOutExpo: return Out(Expo, t);
        case easeInOutExpo: return InOut(Expo, t);
        case easeInCirc: return Circ(t);
        case easeOutCirc: return Out(Circ, t);
        case easeInOutCirc: return InOut(Circ, t);
        case easeInBounce: return Bounce(t);
        case easeOutBounce: return Out(Bounce, t);
        case easeInOutBounce: return InOut(Bounce, t);
        case easeInBack: return Back(t);
        case easeOutBack: return Out(Back, t);
        case easeInOutBack: return InOut(Back, t);
        case easeInElastic: return Elastic(t);
        case easeOutElastic: return Out(Elastic, t);
        case easeInOutElastic: return InOut(Elastic, t);
        case easeSpring: return Spring(t);
        case easeShake: return Shake(t);
        default: return t;
    }
}

}  // namespace tarnwick
