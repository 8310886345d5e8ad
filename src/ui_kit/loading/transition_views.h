#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui_kit/animation/animation_adapters.h"

namespace tarnwick {

class Image;
class Text;
class TweenGroup;
class UpdateRenderTexture;

/// The cover of the main loading screen, moved by the animation adapter on its object.
class MaskTransitionView : public Component {
public:
    std::string fadeInKey;
    std::string fadeOutKey;
    /// Unset, it becomes the object's own image.
    Ref<Image> image;
    /// Active only while the cover can be seen.
    Ref<SceneObject> content;
    Ref<SceneObject> tip;
    Ref<Text> tipText;
    /// For a cover that a camera draws.
    Ref<UpdateRenderTexture> maskUpdateRenderTexture;
    /// Raised after a failed fade too, since a flow is waiting for it.
    Event<> fadeCompleted;

    void Describe(Fields& fields) override;
    void FadeIn(bool instant);
    void FadeOut(bool instant);

private:
    void OnCreated() override;
    Promise<> Animate(const std::string& key, bool instant);
    void ShowCover(bool shown);
};

/// A fade made of two tween groups.
class FadeTransitionView : public Component {
public:
    /// Unset, they become the object's own groups named "FadeIn" and "FadeOut".
    Ref<TweenGroup> fadeInTweenGroup;
    Ref<TweenGroup> fadeOutTweenGroup;
    Event<> fadeCompleted;

    void Describe(Fields& fields) override;
    // Both do nothing on an inactive object, and stop the opposite fade.
    void FadeIn(bool instant) { Fade(fadeInTweenGroup, fadeOutTweenGroup, instant); }
    void FadeOut(bool instant) { Fade(fadeOutTweenGroup, fadeInTweenGroup, instant); }
    // For the template to hook to the groups' completions.
    void OnFadeInCompleted() { fadeCompleted.Dispatch(); }
    void OnFadeOutCompleted() { fadeCompleted.Dispatch(); }

protected:
    void OnCreated() override;

private:
    void Fade(const Ref<TweenGroup>& group, const Ref<TweenGroup>& opposite, bool instant);
};

/// Drives an animator on another object, and switches it off between animations.
class ScreenTransitionAnimationAdapter : public AnimatorControllerAnimationAdapter {
public:
    ScreenTransitionAnimationAdapter() { AutoDisableAnimator = true; }

    void Describe(Fields& fields) override;
    Ref<Animator> GetAnimator() const override { return _controller; }

private:
    Ref<Animator> _controller;
};

}  // namespace tarnwick
