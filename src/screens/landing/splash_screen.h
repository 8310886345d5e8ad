#pragma once

#include <memory>
#include <vector>

#include "di/mediator.h"
#include "engine/math/color.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Image;
class Sprite;
struct SplashScreenCompletedSignal;

/// Shows its object's image and then each listed one. The template hooks the two groups' completions to
/// `OnFadeOutComplete` and `OnFadeInComplete`.
class SplashScreenView : public MediatedView {
public:
    Signal<> OnSplashComplete;

    void Describe(Fields& fields) override;
    void Play() { StartRoutine(FadeAfter(_splashDuration, _fadeOutTweenGroup)); }

private:
    static Routine FadeAfter(float seconds, Ref<TweenGroup> fade);
    void OnFadeOutComplete();
    void OnFadeInComplete();

    float _splashDuration = 3;
    float _splashIntervalDuration = 0.25F;
    std::vector<std::shared_ptr<Sprite>> _splashScreens;
    Ref<TweenGroup> _fadeInTweenGroup;
    Ref<TweenGroup> _fadeOutTweenGroup;
    Color _backgroundColorAfterFirstScreen;
    Ref<Image> _backgroundImage;
    std::size_t _index = 0;
};

/// Plays the splash and announces its end.
class SplashScreenMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<SplashScreenView> _view{this};
    Inject<SplashScreenCompletedSignal> _splashScreenCompletedSignal{this};
};

}  // namespace tarnwick
