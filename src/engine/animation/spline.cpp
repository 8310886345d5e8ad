/*
 * Builds a smooth path and moves along it by distance. The constructor measures the path in short
 * chords, and `At` looks a distance up in that table to find the curve parameter for `AtStep`.
 */
#include "engine/animation/spline.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr std::size_t kSamplesPerStep = 32;

}  // namespace

// The table starts with a single 0, so four points give 33 entries and five give 65.
Spline::Spline(std::vector<Vec2> points) : _points(std::move(points)), _distances{0} {
    if (_points.size() < 4) {
        throw std::invalid_argument("A spline needs at least four points");
    }
    Vec2 previous = _points[1];
    for (std::size_t sample = 1; sample <= (_points.size() - 3) * kSamplesPerStep; ++sample) {
        const Vec2 point = AtStep(static_cast<float>(sample) / kSamplesPerStep);
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

Vec2 Spline::At(float fraction) const {
    const float distance = Clamp01(fraction) * _distances.back();
    const auto after = std::ranges::upper_bound(_distances, distance);
    // Nothing lies beyond the full length, so the path ends on the last inner point.
    if (after == _distances.end()) {
        return _points[_points.size() - 2];
    }
    const auto before = std::prev(after);
    // `after` is strictly greater than `distance`, so the two entries differ and the interpolation
    // has a width.
    const float sample = static_cast<float>(before - _distances.begin()) + InverseLerp(*before, *after, distance);
    return AtStep(sample / kSamplesPerStep);
}

Vec2 Spline::AtStep(float step) const {
    // The last step has no segment of its own and becomes the end of the one before: with five
    // points, step 2 gives `first` 1 and `t` 1.
    const std::size_t first = std::min(static_cast<std::size_t>(step), _points.size() - 4);
    const float t = step - static_cast<float>(first);
    const Vec2 a = _points[first];
    const Vec2 b = _points[first + 1];
    const Vec2 c = _points[first + 2];
    const Vec2 d = _points[first + 3];
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace tarnwick
