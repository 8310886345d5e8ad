#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Image;

/// One of a crime scene's five stars.
class GameResultsStar : public Component {
public:
    /// What was held before the game, what the game adds, and the complete star.
    Ref<Image> WhiteFillImage;
    Ref<Image> PartialFillImage;
    Ref<Image> FullFillImage;

    void Describe(Fields& fields) override;
    void SetFill(float fill);
};

}  // namespace tarnwick
