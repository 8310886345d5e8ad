/*
 * Moves a scale towards a factor with a damped spring and remembers the size to return to. The
 * damping of 24 is below the critical 2 * sqrt(900) = 60, so the scale overshoots and bounces.
 */
#include "engine/ui/press_spring.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float kStiffness = 900;
constexpr float kDamping = 24;
constexpr float kLongestStep = 1.0F / 240;
constexpr float kRestDistance = 0.001F;
constexpr float kRestSpeed = 0.03F;

}  // namespace

void PressSpring::Step(Vec2& scale, float targetFactor, float seconds) {
    if (_factor == 1 && targetFactor == 1) {
        return;
    }
    // A long frame is split to keep the spring stable: 0.02 s gives 5 steps of 0.004 s, and 0 s
    // gives none.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    float factor = _factor;
    for (int step = 0; step < steps; ++step) {
        const float time = seconds / static_cast<float>(steps);
        _speed += ((targetFactor - factor) * kStiffness - _speed * kDamping) * time;
        factor += _speed * time;
    }
    if (std::abs(targetFactor - factor) < kRestDistance && std::abs(_speed) < kRestSpeed) {
        factor = targetFactor;
        _speed = 0;
    }
    Apply(scale, factor);
}

void PressSpring::Reset(Vec2& scale) {
    _speed = 0;
    Apply(scale, 1);
}

void PressSpring::Apply(Vec2& scale, float factor) {
    // A scale other than the last one written came from outside and becomes the rest size. With
    // rest 2 and factor 0.9 the spring writes 1.8; if it then finds 3, a factor of 0.95 gives
    // 2.85.
    if (_factor == 1 || scale != _writtenScale) {
        _restScale = scale;
    }
    _factor = factor;
    scale = _writtenScale = _restScale * factor;
}

}  // namespace tarnwick
