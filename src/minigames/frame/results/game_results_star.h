#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Image;
class Text;

/// One of a crime scene's five stars.
class GameResultsStar : public Component {
public:
    /// The results fill each star twice: first palely, with a running percentage, and then in full colour.
    enum class StarAnimationState { Prefill, Fill };

    /// What was held before the game, what the game adds, and the complete star.
    Ref<Image> WhiteFillImage;
    Ref<Image> PartialFillImage;
    Ref<Image> FullFillImage;
    /// Only the stars of the results have these.
    Ref<Text> FillText;
    Ref<Text> NewText;

    void Describe(Fields& fields) override;

    /// Also ends a running fill.
    void SetFill(float fill);
    /// Over when the routine is.
    Routine AnimateFill(StarAnimationState pass, float fill, float seconds);
    /// Labels a star that has been animated: with its percentage or, if it is full, as new.
    void SetText(float fill, const std::string& newStarText) const;

private:
    void ShowPercentage(long percentage) const;

    SoundHandle _sound;
    bool _hasAnimated = false;
};

}  // namespace tarnwick
