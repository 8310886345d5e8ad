/*
 * Declares the two halves of a map node, which meet in one ISagaMapCaseNodeModel. The view holds
 * the scene parts and draws whatever state the model has; the mediator decides that state and
 * turns the view's events into signals for the rest of the map.
 */
#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "sagamap/sagamap_models.h"
#include "sagamap/sagamap_signals.h"

namespace tarnwick {

class Button;
class CaseDownloadProgressbar;
class GameModel;
class IZoomService;
class PlayerModel;
class Text;
struct ShowContentGatePopupSignal;

/// A case's place on the map, with a button for each of its states. Its data is an `ISagaMapCaseNodeModel`.
class SagaMapCaseNodeView : public MediatedView {
public:
    // Filled from the scene data through Describe. The mediator looks up the case by it, so an id
    // that matches no case leaves the node hidden.
    std::string CaseId;
    std::string NeighbourhoodId;

    // RefreshView compares each of the seven buttons with a different state, so at most one of
    // them is active.
    Ref<Button> CaseUnlockedButton;
    Ref<Button> CaseLockedButton;
    Ref<Button> CaseGateLockedButton;
    Ref<Button> ComingSoonButton;
    Ref<Button> DownloadButton;
    Ref<Button> DownloadingButton;
    Ref<Button> DownloadFailedButton;
    Ref<SceneObject> CaseIndicatorAnchor;
    Ref<SceneObject> CaseIndicatorContentGateAnchor;
    Ref<SceneObject> CaseInfoPopupTopAnchor;
    Ref<SceneObject> CaseInfoPopupBottomAnchor;
    Ref<Text> CaseNumberText;
    Ref<Text> CaseNumberWhenDisabledText;
    // These parts may be null, so test them before use.
    Ref<SceneObject> DownloadingOverlayIcon;
    Ref<SceneObject> DownloadFailedOverlayIcon;
    Ref<CaseDownloadProgressbar> CaseDownloadProgressBar;
    Ref<TweenGroup> CaseNodeBounceAnimation;

    // The three events carry no case id; the mediator adds it when it passes them on. They also
    // fire when a tween group is missing, so that a waiting flow can go on.
    Event<> BounceAnimationCompletedSignal;
    Event<> ShowAnimationCompletedSignal;
    Event<> HideAnimationCompletedSignal;

    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<SceneObject> GetCaseIndicatorAnchor() const;

    // Both take effect at once, without a tween and without a completion event. They write to the
    // model, so the data must be set first.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// These two do nothing, and report nothing, if the node already is as they would leave it.
    void PlayShowAnimation();
    void PlayHideAnimation();
    // Plays whether or not the node is visible, activates the object and leaves IsVisible alone.
    void PlayBounceAnimation();

private:
    ISagaMapCaseNodeModel& CastedData() const;
    void SetVisible(bool visible);
    void PlayAnimation(const Ref<TweenGroup>& animation, const Action& onComplete);
};

/// Ties a node to its case, decides its state, and plays its animations on request.
class SagaMapCaseNodeMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    /// A listener that ignores requests for other cases.
    Delegate<std::string> ForOwnCase(std::function<void()> action);
    void ListenToDownloads();
    void OnInitSagaMapCaseNodes();
    // Works the state out afresh from the game, player and case models, whatever the node showed
    // before.
    void SetDefaultState();
    void SetState(SagaMapCaseNodeState state);
    void OnShow();
    void OnGateClicked();
    void OnLockedClicked();

    InjectView<SagaMapCaseNodeView> _view{this};
    // Shared with the view and the map model once the map initialises, so a change here is visible
    // to both.
    Inject<ISagaMapCaseNodeModel> _nodeModel{this};
    Inject<GameModel> _gameModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ISagaMapModel> _sagaMapModel{this};
    Inject<IZoomService> _zoomService{this};
    Inject<InitSagaMapCaseNodesSignal> _initSagaMapCaseNodesSignal{this};
    Inject<RefreshSagaMapCaseNodeViewSignal> _refreshSagaMapCaseNodeViewSignal{this};
    Inject<SagaMapCaseNodeSelectedSignal> _sagaMapCaseNodeSelectedSignal{this};
    Inject<ShowContentGatePopupSignal> _showContentGatePopupSignal{this};
    Inject<ShowCaseOpenFailedPopupSignal> _showCaseOpenFailedPopupSignal{this};
    Inject<PlayCaseNodeBounceAnimationSignal> _playCaseNodeBounceAnimationSignal{this};
    Inject<CaseNodeBounceAnimationCompletedSignal> _caseNodeBounceAnimationCompletedSignal{this};
    Inject<ShowSagaMapCaseNodeSignal> _showSagaMapCaseNodeSignal{this};
    Inject<ShowSagaMapCaseNodeNowSignal> _showSagaMapCaseNodeNowSignal{this};
    Inject<SagaMapCaseNodeShownSignal> _sagaMapCaseNodeShown{this};
    Inject<HideSagaMapCaseNodeSignal> _hideSagaMapCaseNodeSignal{this};
    Inject<SagaMapCaseNodeHiddenSignal> _sagaMapCaseNodeHidden{this};

    /// Null until the map initialises.
    std::shared_ptr<ICaseModel> _caseModel;
};

}  // namespace tarnwick
