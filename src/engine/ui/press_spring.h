#pragma once

#include "engine/math/vec.h"

namespace tarnwick {

/// Bounces a scale towards a multiple of itself. Whatever else sets that scale meanwhile sets the size at rest.
class PressSpring {
public:
    /// Leaves the scale alone while at rest at a factor of 1.
    void Step(Vec2& scale, float targetFactor, float seconds);
    void Reset(Vec2& scale);

private:
    void Apply(Vec2& scale, float factor);

    float _factor = 1;
    float _speed = 0;
    Vec2 _restScale;
    Vec2 _writtenScale;
};

}  // namespace tarnwick
