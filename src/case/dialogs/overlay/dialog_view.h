#pragma once

#include <memory>
#include <vector>

#include "frame/views/mediated_view.h"

namespace tarnwick {

class BlurTexture;
class Button;
class CanvasGroup;
class Image;
class Sprite;

/// Switches off images that would show as plain rectangles until a dialog gives them pictures.
class SpriteDisabler : public Component {
public:
    std::vector<Ref<Image>> images;

    void Describe(Fields& fields) override;
    void ClearImages() const;
};

/// The overlay on which conversations play: a backdrop and the buttons, around the views of a line's parts.
class DialogView : public MediatedView {
public:
    Ref<Button> continueButton;
    Ref<Button> fullScreenContinueButton;
    Ref<Button> skipButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<SpriteDisabler> spriteDisabler;
    /// Writes into `background`.
    Ref<BlurTexture> blurTexture;

    void Describe(Fields& fields) override;

    void SetVisible(bool visible) const;
    /// While it is, it also keeps touches from the screen behind.
    void SetInteractable(bool interactable) const;
    void SetCanContinue(bool canContinue) const;
    /// Whether a finger is down on either continue button.
    bool IsContinueHeld() const;

    /// False if the picture must be blurred first. A background that is there already stays.
    bool SetBackground(const std::shared_ptr<Sprite>& picture) const;
    void ClearBackground() const;
};

}  // namespace tarnwick
