/*
 * Plays requested cutscenes one at a time. A request joins the queue and PlayNextCutscene launches
 * the front one if nothing stands in the way; the dialog's end completes it, and the next starts
 * only once the overlay reports that it is hidden. A second service feeds this one from the state
 * changes of a case's clues.
 */
#include "case/dialogs/cutscene_service.h"

#include "case/case_signals.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"

namespace tarnwick {

void CutsceneService::Enable() {
    // Only the change from disabled to enabled starts playback; a repeated call does nothing.
    if (!std::exchange(_isEnabled, true)) {
        PlayNextCutscene();
    }
}

void CutsceneService::RequestCutscene(const std::shared_ptr<ICutsceneModel>& cutsceneModel) {
    // Null is ignored, and a cutscene already waiting is not queued twice.
    if (cutsceneModel && std::ranges::count(_cutscenesToShow, cutsceneModel) == 0) {
        _cutscenesToShow.push_back(cutsceneModel);
        PlayNextCutscene();
    }
}

// Leaves the enabled flag and the models' states alone, so an interrupted cutscene stays Active
// and ResumeCutSceneCommand can request it again.
void CutsceneService::Reset() {
    _dialogCompletedSignal->RemoveAll(this);
    _hideDialogViewCompletedSignal->RemoveAll(this);
    _cutscenesToShow.clear();
    _currentCutscene = nullptr;
    _isCutscenePlaying = false;
    _isAwaitingHiddenOverlay = false;
}

void CutsceneService::PlayNextCutscene() {
    if (!_isEnabled || _cutscenesToShow.empty() || _currentCutscene || _isAwaitingHiddenOverlay) {
        return;
    }
    // The local copy keeps the model at hand even if a listener calls Reset during the steps
    // below.
    const auto cutscene = _currentCutscene = _cutscenesToShow.front();
    _cutscenesToShow.pop_front();
    // A completed cutscene is replayed as a bare dialog, so its state does not fall back to
    // Active.
    if (cutscene->StateValue() == CaseComponentState::Completed) {
        _launchDialogSignal->Dispatch(cutscene->ScriptID());
    } else {
        cutscene->State.SetValue(CaseComponentState::Active);
        _launchCutSceneSignal->Dispatch(cutscene, cutscene->ScriptID());
    }
    // Only after the launch, which does not cover the screen while a cutscene is playing.
    _isCutscenePlaying = true;
    _dialogCompletedSignal->Add(this, &CutsceneService::OnDialogCompleted);
}

void CutsceneService::OnDialogCompleted(const std::string& scriptId) {
    if (!_currentCutscene || scriptId != _currentCutscene->ScriptID()) {
        return;
    }
    _dialogCompletedSignal->RemoveAll(this);
    // Set before the state changes below, whose listeners may request another cutscene: it is then
    // queued, not launched over the closing overlay.
    _isAwaitingHiddenOverlay = true;
    _hideDialogViewCompletedSignal->Add(this, &CutsceneService::OnOverlayHidden);

    std::exchange(_currentCutscene, nullptr)->State.SetValue(CaseComponentState::Completed);
    _isCutscenePlaying = false;
    // Sent after the playing flag is cleared, so listeners that ask see no cutscene playing; one
    // that calls Disable here stops the next from starting.
    _currentCutsceneCompleted.Dispatch();
}

void CutsceneService::OnOverlayHidden() {
    _hideDialogViewCompletedSignal->RemoveAll(this);
    _isAwaitingHiddenOverlay = false;
    PlayNextCutscene();
}

void ClueCutsceneService::StartMonitoring(std::shared_ptr<ICaseModel> caseModel) {
    // Unsubscribes from the former case, so its changes no longer reach this service. The new
    // model must not be null.
    StopMonitoring();
    _caseModel = std::move(caseModel);
    _caseModel->NestedCaseComponentStateChangedSignal.Add(this, &ClueCutsceneService::OnNestedStateChanged);
}

void ClueCutsceneService::StopMonitoring() {
    if (const auto caseModel = std::exchange(_caseModel, nullptr)) {
        caseModel->NestedCaseComponentStateChangedSignal.RemoveAll(this);
    }
}

void ClueCutsceneService::OnNestedStateChanged(const std::shared_ptr<ICaseComponentModel>& parent,
                                               const std::shared_ptr<ICaseComponentModel>& child, bool) {
    if (parent->As<IClueModel>() && child->StateValue() == CaseComponentState::Available) {
        // A child that is not a cutscene is expected to give null, which RequestCutscene ignores.
        _cutsceneService->RequestCutscene(child->As<ICutsceneModel>());
    }
}

}  // namespace tarnwick
