#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace tarnwick {

/// A Catmull-Rom path through the inner points; the first and the last only steer its ends.
class Spline {
public:
    /// Throws for fewer than four points.
    explicit Spline(std::vector<Vec2> points);

    /// The point at a fraction of the path's length, so that an even fraction gives an even speed.
    Vec2 At(float fraction) const;

private:
    /// Each whole `step` is one of the inner points.
    Vec2 AtStep(float step) const;

    std::vector<Vec2> _points;
    /// The way covered at evenly spaced steps.
    std::vector<float> _distances;
};

}  // namespace tarnwick
