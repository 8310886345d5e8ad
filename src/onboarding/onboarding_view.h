#pragma once

#include <memory>
#include <string>

#include "engine/event/event.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class AnimatorController;
class Button;
class CanvasGroup;
class HintsArrowAnimation;
class IAnimationAdapter;
class Image;
class Text;
class TweenGroup;

/// The hint of two fingers pinching, played by key through the animation adapter beside it.
class OnboardingPinchAnimation : public Component {
public:
    std::string onPinchInKey;
    std::string onPinchOutKey;
    std::string onResetKey;
    /// With the key of the animation that ended.
    Event<std::string> transitionCompleted;

    void Describe(Fields& fields) override;

    void OnPinchIn(bool instant);
    void OnPinchOut(bool instant);
    void OnReset();
    bool IsAnimated() const;

protected:
    void OnCreated() override;

private:
    void Run(const std::string& key, bool instant);

    Ref<IAnimationAdapter> _adapter;
};

/// A darkening laid over a scene's clutter while the first item is pointed out. Hidden until shown, by holding its
/// target "Scene.Clutter".
class OnboardingMask : public Component {
public:
    void Show();
    void Hide();

protected:
    void OnCreated() override;

private:
    Ref<Image> _image;
};

/// The tutorial's overlay above every screen: the dialog bubble, the grey overlay with its spotlight holes, the arrow,
/// the focus pulse and the pinch hint. It survives scene loads with the tutorial's context.
class OnboardingView : public MediatedView {
public:
    Ref<SceneObject> Root;
    Ref<TweenGroup> dialogbubbleTweenGroupIn;
    Ref<TweenGroup> dialogbubbleTweenGroupOut;
    Ref<TweenGroup> maskTweenGroupIn;
    Ref<TweenGroup> maskTweenGroupOut;
    Ref<TweenGroup> secondMaskTweenGroupIn;
    Ref<TweenGroup> secondMaskTweenGroupOut;
    Ref<TweenGroup> scaleUpTweenGroup;
    Ref<TweenGroup> scaleDownTweenGroup;
    Ref<Image> characterImage;
    Ref<Image> characterMaskImage;
    Ref<Image> overlayImage;
    Ref<Text> dialogText;
    Ref<Button> continueButton;
    Ref<Button> fullScreenContinueButton;
    Ref<SceneObject> continueContainer;
    Ref<CanvasGroup> canvasFullScreenButton;
    Ref<CanvasGroup> canvasOverlay;
    Ref<CanvasGroup> canvasSpotlight;
    Ref<CanvasGroup> canvasDialogBubble;
    Ref<CanvasGroup> canvasArrow;
    Ref<SceneObject> rectCharacter;
    Ref<SceneObject> rectText;
    Ref<SceneObject> rectBackground;
    Ref<OnboardingPinchAnimation> pinchAnimation;
    std::shared_ptr<AnimatorController> animationController;
    Ref<HintsArrowAnimation> hintsArrowAnimation;

    void Describe(Fields& fields) override;
};

}  // namespace tarnwick
