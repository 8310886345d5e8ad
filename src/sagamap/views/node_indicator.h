#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class ISagaMapModel;
class SagaMapCaseNodeIndicatorAnimationView;

/// The marker that points at the case to play next.
class SagaMapCaseNodeIndicatorView : public MediatedView {
public:
    Ref<SceneObject> Container;
    Event<> ShowCompletedSignal;
    /// Raised once for each `Hide`, even one that a `Show` cuts short.
    Event<> HideCompletedSignal;

    void Describe(Fields& fields) override;

    void Show(Vec2 worldPosition);
    void Hide();

private:
    void OnAnimationCompleted(const std::string& key);
    void FinishHiding();

    Ref<SagaMapCaseNodeIndicatorAnimationView> _animationView;
    bool _isHiding = false;
};

/// Puts the marker on a node and takes it away. It moves to another node only after a hide.
class SagaMapCaseNodeIndicatorMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnShow(const std::string& caseId);
    void OnHide();

    InjectView<SagaMapCaseNodeIndicatorView> _view{this};
    Inject<ShowSagaMapCaseNodeIndicatorSignal> _showSignal{this};
    Inject<HideSagaMapCaseNodeIndicatorSignal> _hideSignal{this};
    Inject<SagaMapCaseNodeIndicatorShownSignal> _shownSignal{this};
    Inject<SagaMapCaseNodeIndicatorHiddenSignal> _hiddenSignal{this};
    Inject<ISagaMapModel> _sagaMapModel{this};

    std::string _lastCaseNodeCaseId;
    bool _isShown = false;
};

}  // namespace tarnwick
