/*
 * Connects a map node to its case and keeps the look of the node in step with the case's state.
 * The mediator subscribes on registration, but the node has no case until the init signal arrives;
 * requests for a case are ignored before that. From then on each state change is written to the
 * shared node model, and the view redraws itself from there. Clicks and finished animations travel
 * the other way, from the view's events to signals that carry the case id.
 */
#include "sagamap/views/case_node.h"

#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "content/case_downloads.h"
#include "core/tween/tween_group.h"
#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "profile/player_model.h"
#include "sagamap/views/map_animations.h"
#include "signals/economy_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

using enum SagaMapCaseNodeState;

void SagaMapCaseNodeView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("CaseId", CaseId);
    fields.Add("NeighbourhoodId", NeighbourhoodId);
    fields.Add("CaseUnlockedButton", CaseUnlockedButton);
    fields.Add("CaseLockedButton", CaseLockedButton);
    fields.Add("CaseGateLockedButton", CaseGateLockedButton);
    fields.Add("ComingSoonButton", ComingSoonButton);
    fields.Add("DownloadButton", DownloadButton);
    fields.Add("DownloadingButton", DownloadingButton);
    fields.Add("DownloadFailedButton", DownloadFailedButton);
    fields.Add("CaseIndicatorAnchor", CaseIndicatorAnchor);
    fields.Add("CaseIndicatorContentGateAnchor", CaseIndicatorContentGateAnchor);
    fields.Add("CaseInfoPopupTopAnchor", CaseInfoPopupTopAnchor);
    fields.Add("CaseInfoPopupBottomAnchor", CaseInfoPopupBottomAnchor);
    fields.Add("CaseNumberText", CaseNumberText);
    fields.Add("CaseNumberWhenDisabledText", CaseNumberWhenDisabledText);
    // The optional parts may be left unset: RefreshView tests the overlays and the bar, and
    // PlayMapTween treats a missing bounce animation as already finished.
    fields.Add("DownloadingOverlayIcon", DownloadingOverlayIcon).Optional();
    fields.Add("DownloadFailedOverlayIcon", DownloadFailedOverlayIcon).Optional();
    fields.Add("CaseDownloadProgressBar", CaseDownloadProgressBar).Optional();
    fields.Add("CaseNodeBounceAnimation", CaseNodeBounceAnimation).Optional();
}

void SagaMapCaseNodeView::RefreshView() {
    const SagaMapCaseNodeState state = CastedData().SagaMapCaseNodeState;
    CaseLockedButton->SetActive(state == Locked);
    CaseUnlockedButton->SetActive(state == Unlocked);
    CaseGateLockedButton->SetActive(state == GateLocked);
    ComingSoonButton->SetActive(state == ComingSoon);
    DownloadButton->SetActive(state == Download);
    DownloadingButton->SetActive(state == Downloading);
    DownloadFailedButton->SetActive(state == DownloadFailed);

    const std::string number = std::to_string(CastedData().CaseNumber);
    CaseNumberText->SetText(number);
    // Locked nodes use the disabled number instead, while GateLocked and ComingSoon nodes show
    // neither.
    CaseNumberText->SetActive(state != Locked && state != GateLocked && state != ComingSoon);
    CaseNumberWhenDisabledText->SetText(number);
    CaseNumberWhenDisabledText->SetActive(state == Locked);

    if (DownloadingOverlayIcon) {
        DownloadingOverlayIcon->SetActive(state == Downloading);
    }
    if (CaseDownloadProgressBar) {
        CaseDownloadProgressBar->SetActive(state == Downloading);
    }
    if (DownloadFailedOverlayIcon) {
        DownloadFailedOverlayIcon->SetActive(state == DownloadFailed);
    }
}

Ref<SceneObject> SagaMapCaseNodeView::GetCaseIndicatorAnchor() const {
    // The test covers the whole hierarchy, so a gate-locked node that is itself inactive still
    // yields the ordinary anchor.
    return CaseGateLockedButton->Node().IsActiveInHierarchy() ? CaseIndicatorContentGateAnchor : CaseIndicatorAnchor;
}

void SagaMapCaseNodeView::PlayShowAnimation() {
    // IsVisible changes only when the tween ends, just before the event, so listeners already see
    // the new value. Until then the node counts as hidden, and a hide request during the show
    // tween does nothing.
    if (!CastedData().IsVisible) {
        PlayAnimation(inTween, {this, [this] {
                                    CastedData().IsVisible = true;
                                    ShowAnimationCompletedSignal.Dispatch();
                                }});
    }
}

void SagaMapCaseNodeView::PlayHideAnimation() {
    if (CastedData().IsVisible) {
        // Unlike Hide, this leaves the object active afterwards; only the flag in the model and
        // the tween's last frame change.
        PlayAnimation(outTween, {this, [this] {
                                     CastedData().IsVisible = false;
                                     HideAnimationCompletedSignal.Dispatch();
                                 }});
    }
}

void SagaMapCaseNodeView::PlayBounceAnimation() {
    PlayAnimation(CaseNodeBounceAnimation, {this, [this] { BounceAnimationCompletedSignal.Dispatch(); }});
}

// Needs the data that OnInitSagaMapCaseNodes sets, because the result is dereferenced without a
// test. The reference is to the shared model, so writes through it are seen by the mediator too.
ISagaMapCaseNodeModel& SagaMapCaseNodeView::CastedData() const {
    return *Ref<ISagaMapCaseNodeModel>(Data().As<ISagaMapCaseNodeModel>().get());
}

void SagaMapCaseNodeView::SetVisible(bool visible) {
    CastedData().IsVisible = visible;
    SetActive(visible);
}

void SagaMapCaseNodeView::PlayAnimation(const Ref<TweenGroup>& animation, const Action& onComplete) {
    // PlayMapTween does not play a group that is inactive in the hierarchy, so a hidden node has
    // to be activated before its own tweens can run.
    SetActive(true);
    PlayMapTween(*this, animation, onComplete);
}

void SagaMapCaseNodeMediator::OnRegister() {
    ScreenTargets::Current().Register("Map.Case." + _view->CaseId, _view->Object());
    ScreenTargets::Current().Register("Map.Case." + _view->CaseId + ".Open", _view->CaseUnlockedButton->Object());
    _initSagaMapCaseNodesSignal->Add(this, &SagaMapCaseNodeMediator::OnInitSagaMapCaseNodes);
    _playCaseNodeBounceAnimationSignal->AddOnce(ForOwnCase([this] { _view->PlayBounceAnimation(); }));
    _hideSagaMapCaseNodeSignal->Add(ForOwnCase([this] { _view->PlayHideAnimation(); }));
    _showSagaMapCaseNodeSignal->Add(ForOwnCase([this] { OnShow(); }));
    _showSagaMapCaseNodeNowSignal->Add(ForOwnCase([this] { _view->Show(); }));
    _refreshSagaMapCaseNodeViewSignal->Add(ForOwnCase([this] { SetDefaultState(); }));

    // The case id is read when the event fires, not here, because the model is initialised only
    // later. The signals are captured by reference, which works because they are members of this
    // mediator.
    const auto report = [this](auto& signal) {
        return Action(this, [this, &signal] { signal->Dispatch(_nodeModel->CaseId); });
    };
    _view->HideAnimationCompletedSignal.Add(report(_sagaMapCaseNodeHidden));
    _view->ShowAnimationCompletedSignal.Add(report(_sagaMapCaseNodeShown));
    _view->BounceAnimationCompletedSignal.Add(report(_caseNodeBounceAnimationCompletedSignal));
    // These states all lead to the same selection signal; the gate and the padlock have answers of
    // their own below.
    for (const Ref<Button>& button : {_view->CaseUnlockedButton, _view->ComingSoonButton, _view->DownloadButton,
                                      _view->DownloadingButton, _view->DownloadFailedButton}) {
        button->OnClick.Add(report(_sagaMapCaseNodeSelectedSignal));
    }
    _view->CaseGateLockedButton->OnClick.Add(this, &SagaMapCaseNodeMediator::OnGateClicked);
    _view->CaseLockedButton->OnClick.Add(this, &SagaMapCaseNodeMediator::OnLockedClicked);
    ListenToDownloads();
}

void SagaMapCaseNodeMediator::OnRemove() {
    // Registration with the map model happens only after the case was found, so a node of an
    // unknown case has nothing to undo.
    if (_caseModel) {
        _sagaMapModel->UnregisterCaseNodeView(_nodeModel->CaseId);
        _sagaMapModel->UnregisterCaseNodeModel(_nodeModel->CaseId);
    }
}

Delegate<std::string> SagaMapCaseNodeMediator::ForOwnCase(std::function<void()> action) {
    return {this, [this, action = std::move(action)](const std::string& caseId) {
                // The null test comes first, since the node model has no case to compare with
                // before initialisation.
                if (_caseModel && caseId == _nodeModel->CaseId) {
                    action();
                }
            }};
}

void SagaMapCaseNodeMediator::ListenToDownloads() {
    _nodeModel->CaseDownloadStartedSignal.Add(this, [this] { SetState(Downloading); });
    _nodeModel->CaseDownloadFailedSignal.Add(this, [this] { SetState(DownloadFailed); });
    _nodeModel->CaseDownloadCompletedSignal.Add(this, [this] { SetState(Unlocked); });
    if (const auto& bar = _view->CaseDownloadProgressBar) {
        // Progress goes from the model straight to the bar, which owns this listener; the mediator
        // handles only changes of state.
        _nodeModel->CaseDownloadProgressSignal.Add(bar.Get(), &CaseDownloadProgressbar::SetProgress);
    }
}

void SagaMapCaseNodeMediator::OnInitSagaMapCaseNodes() {
    const std::string& caseId = _view->CaseId;
    _caseModel = _gameModel->GetCase(caseId);
    if (!_caseModel) {
        Log::Warning("The map has a node of the unknown case \"{}\"", caseId);
        // With _caseModel left null, later requests for this case are ignored as well.
        _view->SetActive(false);
        return;
    }
    // The model is filled before it is registered or handed to the view, and the view has its data
    // before SetState makes it redraw.
    _nodeModel->Init(*_caseModel);
    _sagaMapModel->RegisterCaseNodeView(caseId, _view.Get());
    _sagaMapModel->RegisterCaseNodeModel(caseId, _nodeModel.Shared());
    _view->SetData(_nodeModel.Shared());

    // A case that was just unlocked starts out locked, so that the map can reveal it; the refresh
    // signal later gives it its real state. If the last unlocked case is "c5", only the node of
    // "c5" is held back, and only in GoToNextCase.
    const bool awaitsReveal = _gameModel->SagaMapState == SagaMapState::GoToNextCase &&
                              caseId == _playerModel->Properties().LastUnlockedCaseId;
    if (awaitsReveal) {
        SetState(Locked);
    } else {
        SetDefaultState();
    }
}

void SagaMapCaseNodeMediator::SetDefaultState() {
    // The order sets the priority: a case that is both unreadable and the gate case shows the
    // padlock, not the gate. An unavailable case gets no new state, but Hide clears IsVisible, so
    // that a later show request can play.
    if (!_gameModel->IsCaseAvailable(_nodeModel->CaseNumber)) {
        _view->Hide();
    } else if (_caseModel->StateValue() == CaseComponentState::Unknown || _caseModel->UnreadableProgress) {
        SetState(Locked);
    } else if (_nodeModel->CaseId == _playerModel->Properties().CaseGateLockCaseId) {
        SetState(GateLocked);
    } else {
        SetState(_nodeModel->IsCaseDownloaded() ? Unlocked : Download);
    }
}

void SagaMapCaseNodeMediator::SetState(SagaMapCaseNodeState state) {
    // The model has to change first, because RefreshView reads the state from it.
    _nodeModel->SagaMapCaseNodeState = state;
    _view->RefreshView();
}

void SagaMapCaseNodeMediator::OnShow() {
    // The sound depends on the state at this moment, so a node held locked for its reveal must be
    // refreshed before it is shown.
    if (_nodeModel->SagaMapCaseNodeState == Unlocked) {
        Audio::Get().PlaySound(SoundEventNames::NewCaseUnlocked);
    }
    _view->PlayShowAnimation();
}

void SagaMapCaseNodeMediator::OnLockedClicked() {
    // The padlock is all that a case whose progress cannot be read shows; without a word it would seem lost.
    if (_caseModel && _caseModel->UnreadableProgress) {
        _showCaseOpenFailedPopupSignal->Dispatch({.error = _caseModel->UnreadableProgress});
    }
}

void SagaMapCaseNodeMediator::OnGateClicked() {
    // Nothing in this class turns zoom on again, so that is left to the flow of the gate popup.
    _zoomService->SetZoomEnabled(false);
    _showContentGatePopupSignal->Dispatch();
}

}  // namespace tarnwick
