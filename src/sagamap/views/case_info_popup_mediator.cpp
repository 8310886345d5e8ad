/*
 * Runs the map's single info popup, which moves from node to node. _caseNodeModel is the model of
 * the node on show and is null while the popup is closed: OnShow sets it, OnHide clears it, and
 * the button handlers do nothing without it. While it is set, zooming is off, the back button is
 * taken and the node's download events are followed, all of which OnHide undoes. SetState stores
 * each new state in the model and then has the view redraw from it.
 */
#include "sagamap/views/case_info_popup_mediator.h"

#include "case/model/game_model.h"
#include "content/case_downloads.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "profile/age_gate_model.h"
#include "sagamap/views/case_node.h"
#include "signals/economy_signals.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {
namespace {

using enum CaseInfoPopupState;

CaseInfoPopupState FailureState(bool noSpace) {
    return noSpace ? DownloadFailedNoSpace : DownloadFailed;
}

}  // namespace

void SagaMapCaseInfoPopupMediator::OnRegister() {
    _view->PlayButton->OnClick.Add(this, &SagaMapCaseInfoPopupMediator::OnPlayClicked);
    ScreenTargets::Current().Register("CaseInfo.Play", _view->PlayButton->Object());
    _view->DownloadButton->OnClick.Add(this, &SagaMapCaseInfoPopupMediator::OnDownloadClicked);
    _view->DownloadFailedButton->OnClick.Add(this, &SagaMapCaseInfoPopupMediator::OnDownloadClicked);
    _view->ComingSoonButton->OnClick.Add(this, [this] { _showComingSoonPopupSignal->Dispatch(); });
    _view->LocalizationManager = _localizationManager.Shared();
    _view->SetActive(false);

    _showCaseInfoPopupSignal->Add(this, &SagaMapCaseInfoPopupMediator::OnShow);
    _hideCaseInfoPopupSignal->Add(this, &SagaMapCaseInfoPopupMediator::OnHide);
}

void SagaMapCaseInfoPopupMediator::OnShow(const std::string& caseId) {
    const auto node = _sagaMapModel->GetCaseNodeView(caseId);
    // Showing the same case again would register the back button twice. For a different case a
    // hide has to come first, as HandleSagaMapCaseNodeSelectedCommand sends it, because nothing
    // here clears the previous node's model.
    if (!node || (_caseNodeModel && _caseNodeModel->CaseId == caseId)) {
        return;
    }
    _zoomService->SetZoomEnabled(false);
    _caseNodeModel = _sagaMapModel->GetCaseNodeModel(caseId);
    _caseNodeModel->CaseInfoPopupVisible = true;
    _view->SetData(_caseNodeModel);
    ListenToDownloads();
    SetState(ChooseState());
    // A download may have begun before the popup opened, so the bar starts from the stored
    // progress and does not wait for the next report.
    _view->CaseDownloadProgressBar->SetProgress(_caseNodeModel->DownloadProgress);
    _view->Show(*node);
    // Like any popup, it keeps the back button from asking to quit while it is up.
    _backButton->Register({this, &SagaMapCaseInfoPopupMediator::OnBack}, "SagaMapCaseInfoPopup", 0);
}

void SagaMapCaseInfoPopupMediator::OnBack() {
    // Passes for a press on the map instead of hiding the popup here, so that both ways of closing
    // it follow the same rules.
    _sagaMapPointerDownSignal->Dispatch();
}

void SagaMapCaseInfoPopupMediator::OnHide() {
    _zoomService->SetZoomEnabled(true);
    // A hide may come while nothing is shown, since selecting a node can send one before its show.
    // It then only turns zooming on.
    if (const auto shown = std::exchange(_caseNodeModel, nullptr)) {
        _backButton->UnregisterLatest({this, &SagaMapCaseInfoPopupMediator::OnBack});
        shown->CaseInfoPopupVisible = false;
        _downloadListener.reset();
        _view->SetData({});
        _view->Hide();
    }
}

// The order of the checks matters. Availability comes before the download, because
// SagaMapCaseNodeModel always counts as downloaded, and a case that is not out yet would otherwise
// get the Default state. Such a case gives ComingSoonDefault to a player above the age gate and
// ComingSoonAgeRestricted to others.
CaseInfoPopupState SagaMapCaseInfoPopupMediator::ChooseState() const {
    const ISagaMapCaseNodeModel& model = *_caseNodeModel;
    if (model.IsDownloadingCase()) {
        return DownloadProgress;
    }
    if (!_gameModel->IsCaseAvailable(model.CaseNumber)) {
        return _ageGateModel->IsAboveAgeGate() ? ComingSoonDefault : ComingSoonAgeRestricted;
    }
    if (model.IsCaseDownloaded()) {
        return Default;
    }
    return model.DownloadFailed ? FailureState(model.DownloadFailedNoSpace) : Download;
}

void SagaMapCaseInfoPopupMediator::SetState(CaseInfoPopupState state) {
    _caseNodeModel->CaseInfoPopupState = state;
    _view->RefreshView();
}

void SagaMapCaseInfoPopupMediator::OnPlayClicked() {
    if (_caseNodeModel) {
        _startCaseSignal->Dispatch(_caseNodeModel->CaseId);
    }
}

// Serves both the first download and the retry after a failure.
void SagaMapCaseInfoPopupMediator::OnDownloadClicked() {
    if (_caseNodeModel) {
        _caseNodeModel->DownloadCase();
        SetState(DownloadProgress);
    }
}

void SagaMapCaseInfoPopupMediator::ListenToDownloads() {
    // These listeners get an owner of their own, so that OnHide can drop them by destroying it
    // while the mediator's other listeners stay.
    _downloadListener = std::make_unique<Tracked>();
    Tracked* owner = _downloadListener.get();
    _caseNodeModel->CaseDownloadStartedSignal.Add(owner, [this] { SetState(DownloadProgress); });
    _caseNodeModel->CaseDownloadCompletedSignal.Add(owner, [this] { SetState(Default); });
    _caseNodeModel->CaseDownloadFailedSignal.Add(owner, [this](bool noSpace) { SetState(FailureState(noSpace)); });
    _caseNodeModel->CaseDownloadProgressSignal.Add(owner, [this](float progress) {
        // Any progress proves that a download is running, so the state follows even if the popup
        // showed something else.
        SetState(DownloadProgress);
        _view->CaseDownloadProgressBar->SetProgress(progress);
    });
}

}  // namespace tarnwick
