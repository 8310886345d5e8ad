#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

struct StartSceneReadyAnimationSignal;

/// Holds a game's visuals. It starts close up, and its in-tween draws back to show the whole scene.
class BaseHiddenObjectView : public MediatedView {
protected:
    void OnStart() override;
};

/// The room of the classic and the timed mode.
class HiddenObjectClassicView : public BaseHiddenObjectView {};

/// Waits for the ready prompt to uncover the game.
class BaseHiddenObjectMediator : public Mediator {
public:
    void OnRegister() override;

protected:
    virtual void OnStartSceneReadyAnimation() = 0;

private:
    Inject<StartSceneReadyAnimationSignal> _startSceneReadyAnimationSignal{this};
};

/// Plays the opening zoom.
class HiddenObjectClassicMediator : public BaseHiddenObjectMediator {
    void OnStartSceneReadyAnimation() override;

    InjectView<BaseHiddenObjectView> _view{this};
};

}  // namespace tarnwick
