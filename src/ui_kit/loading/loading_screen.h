#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/flow/transition_signals.h"
#include "ui_kit/loading/loading_tips.h"

namespace tarnwick {

class CanvasGroup;
class FadeTransitionView;
class LoadingView;
class MaskTransitionView;

/// The cover behind which every change of screen happens.
class MainLoadingView : public MediatedView {
public:
    Ref<MaskTransitionView> maskTransitionView;
    Ref<LoadingView> loadingView;
    /// Keeps touches from the screen below while it blocks raycasts.
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;
};

/// Answers the requests for the main transition, and keeps its state in the `LoadingScreenModel`.
class MainLoadingMediator : public Mediator, public ITipsReceiver {
public:
    void OnRegister() override;

    Signal<Ref<ITipsReceiver>>& NeedsTip() override { return _needsTip; }
    void DisplayTip(const std::string& tip) override;

private:
    void OnTransitionRequested(TransitionType type, TransitionDirection direction, bool instant);
    void Cover(bool instant);
    void Reveal(bool instant);
    void OnFadeCompleted();
    void OnLoadingFadeInComplete();
    /// Once both the mask and the loading text have gone.
    void UnblockIfRevealed();
    void SetBlocking(bool blocking);
    void IgnoreBackButton() {}

    InjectView<MainLoadingView> _view{this};
    Inject<StartTransitionSignal> _startTransitionSignal{this};
    Inject<TransitionCompleteSignal> _transitionCompletedSignal{this};
    Inject<LoadingScreenModel> _loadingScreenModel{this};
    Inject<TipsReceiverRegistry> _tipReceiverRegistry{this};
    Signal<Ref<ITipsReceiver>> _needsTip;
};

/// Marks the logo of a `ModalLoadingView`.
class LoadingLogo : public Component {};

/// A loading sign over a screen that stays visible.
class ModalLoadingView : public MediatedView {
public:
    Ref<LoadingLogo> loadingLogo;
    Ref<FadeTransitionView> fadeTransitionView;
    Ref<CanvasGroup> canvasGroup;

    void Describe(Fields& fields) override;
};

/// Records the requests for the modal transition. It plays no fade and reports no completion.
class ModalLoadingMediator : public Mediator {
public:
    void OnRegister() override { _startTransitionSignal->Add(this, &ModalLoadingMediator::OnTransitionRequested); }

private:
    void OnTransitionRequested(TransitionType type, TransitionDirection direction, bool instant);

    Inject<StartTransitionSignal> _startTransitionSignal{this};
    Inject<LoadingScreenModel> _loadingScreenModel{this};
};

}  // namespace tarnwick
