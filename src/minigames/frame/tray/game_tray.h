#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class AnimatorController;
class IGameObjectDatabase;
struct HideGameTraySignal;

/// The strip under a game, and the layers on which its feedback is drawn.
class GameTrayView : public MediatedView {
public:
    Ref<SceneObject> ScoringFeedbackContainer;
    Ref<SceneObject> VisualFeedbackContainer;
    std::shared_ptr<AnimatorController> PickupItemAnimatorController;

    void Describe(Fields& fields) override;
};

/// Offers the feedback layers to the game, and sends the tray away for the results.
class GameTrayMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void Hide();

    InjectView<GameTrayView> _view{this};
    Inject<HideGameTraySignal> _hideGameTraySignal{this};
    Inject<IGameObjectDatabase> _gameObjectDatabase{this};
};

}  // namespace tarnwick
