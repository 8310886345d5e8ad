#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class ICaseModel;
class Text;
struct SceneReadyAnimationCompletedSignal;
struct StartSceneReadyAnimationSignal;

/// Plays its view's in-tween as the game is uncovered, gives the go, and a second later lets play start.
class CountdownPromptMediator : public Mediator {
public:
    /// An override calls its base.
    void OnRegister() override;

protected:
    virtual void OnGo() {}

    Inject<IExtendedLocalizationManager> _localizationManager{this};

private:
    void Count();
    Routine Go();

    InjectView<MediatedView> _promptView{this};
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
    Inject<SceneReadyAnimationCompletedSignal> _sceneReadyAnimationCompletedSignal{this};
};

/// The words that start a hidden-object game.
class ReadyPromptHOGView : public MediatedView {
public:
    Ref<Text> CounterText;

    void Describe(Fields& fields) override;
};

/// Changes the words at the go.
class ReadyPromptHOGMediator : public CountdownPromptMediator {
    void OnRegister() override;
    void OnGo() override;

    InjectView<ReadyPromptHOGView> _view{this};
};

/// The instruction that starts a forensic game.
class ReadyPromptMinigameView : public MediatedView {
public:
    Ref<Text> PromptText;

    void Describe(Fields& fields) override;
};

/// Shows the instruction for the clue being examined.
class ReadyPromptMinigameMediator : public CountdownPromptMediator {
    void OnRegister() override;

    InjectView<ReadyPromptMinigameView> _view{this};
    Inject<ICaseModel> _caseModel{this};
};

}  // namespace tarnwick
