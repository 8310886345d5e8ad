/*
 * Lists a shadow's settings for reflection, and works out where an outline's copies go around the
 * original.
 */
#include "engine/render/effects.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void Shadow::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("EffectColor", EffectColor);
    fields.Add("EffectDistance", EffectDistance);
}

std::vector<Vec2> Outline::Offsets() const {
    constexpr int kCopies = 8;
    std::vector<Vec2> offsets;
    for (int copy = 0; copy < kCopies; ++copy) {
        // Copies stand 45 degrees apart, so copy 2 is at 90 degrees.
        const float angle = static_cast<float>(copy) * 360 / kCopies * kRadiansPerDegree;
        offsets.push_back(EffectDistance * Vec2{std::cos(angle), std::sin(angle)});
    }
    return offsets;
}

}  // namespace tarnwick
