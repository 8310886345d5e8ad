#pragma once

#include "engine/reflect/enum_names.h"
#include "engine/ui/layout/layout_system.h"

namespace tarnwick {

enum class FitMode { Unconstrained, Min, Preferred };
TARNWICK_ENUM(FitMode, Unconstrained, Min, Preferred);

/// Sizes its object, around the pivot, to what its group, graphic or layout element asks for.
class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void ApplyLayout(int axis) override;

    FitMode Horizontal = FitMode::Unconstrained;
    FitMode Vertical = FitMode::Unconstrained;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
TARNWICK_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent);

/// Keeps its object's proportions. `EnvelopeParent` lets a background cover a screen of any shape.
class AspectRatioFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;
    void ApplyLayout(int axis) override;

    AspectMode Mode = AspectMode::None;
    /// Width over height.
    float AspectRatio = 1;

private:
    void FitToParent();
};

}  // namespace tarnwick
