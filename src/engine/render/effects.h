#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Draws the shape of its object's graphic once more behind it, shifted and in one colour.
class Shadow : public Component {
public:
    Color EffectColor = Color::Black().WithAlpha(0.5F);
    Vec2 EffectDistance{4, -4};

    void Describe(Fields& fields) override;

    /// Where the copies go, in the object's own space.
    virtual std::vector<Vec2> Offsets() const { return {EffectDistance}; }
};

/// Surrounds its object's graphic with a line as wide as `EffectDistance`.
class Outline : public Shadow {
public:
    std::vector<Vec2> Offsets() const override;
};

}  // namespace tarnwick
