#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

class Image;
class Sprite;
class Text;
struct ReleasePooledInputFeedbackSignal;

/// The pooled mark that answers a tap: its points, the combo's new level, or a cross.
class GameSceneInputFeedbackView : public MediatedView, public IPoolable {
public:
    Ref<SceneObject> multiplierContainer;
    Ref<SceneObject> scoreContainer;
    Ref<SceneObject> invalidTouchContainer;
    Ref<Image> invalidTouchImage;
    Ref<Text> scoreLabel;
    Ref<Image> multiplierImage;
    Ref<Image> multiplierGlow;
    /// From level 2 up.
    std::vector<std::shared_ptr<Sprite>> multiplierSprites;
    /// Of the points, from level 1 up.
    std::vector<int> multiplierFontSizes;
    float multiplierYPosition = 150;

    Signal<> animationCompleteSignal;

    void Describe(Fields& fields) override;
    void DisplayScore(int points, int level);
    void DisplayMultiplier(int level);
    void DisplayInvalidTouch();
    void Reset() override;

private:
    struct Timing;

    /// Shows one of the three containers, and reports the end of its animation.
    void Begin(const Ref<SceneObject>& container, const Timing& timing);
    Routine CompleteAfter(float seconds);
};

/// Hands a mark back when it has played.
class GameSceneInputFeedbackMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<GameSceneInputFeedbackView> _view{this};
    Inject<ReleasePooledInputFeedbackSignal> _releasePooledInputFeedbackSignal{this};
};

}  // namespace tarnwick
