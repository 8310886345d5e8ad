#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class ILocalizationManager;
class MaskTransitionView;
struct ReadyPromptAnimationCompletedSignal;
struct SceneReadyAnimationCompletedSignal;
struct SceneReadySignal;
struct StartSceneReadyAnimationSignal;

/// Covers a game until the player is ready.
class ReadyPromptView : public MediatedView {
public:
    Ref<SceneObject> Root;
    Ref<SceneObject> ReadyPromptBox;
    Ref<Button> ReadyPromptButton;
    Ref<MaskTransitionView> maskTransitionView;

    void Describe(Fields& fields) override;
};

/// Uncovers the game at a tap, and starts play when the variant's own opening is over too.
class ReadyPromptMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Uncover();
    void OnUncovered();
    Routine StartPlayWhenUncovered();

    InjectView<ReadyPromptView> _view{this};
    Inject<ReadyPromptAnimationCompletedSignal> _readyPromptAnimationCompletedSignal{this};
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
    Inject<SceneReadySignal> _sceneReadySignal{this};
    bool _backgroundAnimationCompleted = false;
};

/// Put into a mode's own part of the prompt, it gives the prompt that mode's tip: the text of `key`, or no tip at all
/// when the key is empty.
class ReadyPromptTipView : public MediatedView {
public:
    std::string key;

    void Describe(Fields& fields) override;
};

class ReadyPromptTipMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<ReadyPromptTipView> _view{this};
    Inject<ILocalizationManager> _localizationManager{this};
};

}  // namespace tarnwick
