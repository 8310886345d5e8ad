/*
 * Commands that prepare, show and hide the dialog overlay through signals, and others that toggle
 * what lies behind it or pick a laboratory remark. Each waiting command names the signal that ends
 * it through ReleaseOn before it dispatches the request, so an answer given within the dispatch is
 * not missed.
 */
#include "case/dialogs/dialog_commands.h"

#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

namespace {

void EnableElementsBehindCutscenes(bool enabled) {
    for (const auto& element : Engine::Get<World>().FindAllWithTag("DisableDuringCutscenes")) {
        // Every object with the tag must carry a Canvas, as the result is used unchecked.
        element->GetComponent<Canvas>()->SetEnabled(enabled);
    }
}

}  // namespace

void PrepareDialogViewCommand::Execute() {
    ReleaseOn(*_prepareDialogViewCompletedSignal);
    _prepareDialogViewSignal->Dispatch(*_scriptID);
}

void ShowDialogViewCommand::Execute() {
    // A script without lines ends this command within the first dispatch.
    const auto dialogShownSignal = _dialogShownSignal.Shared();
    ReleaseOn(*_dialogCompletedSignal);
    _showDialogViewSignal->Dispatch();
    dialogShownSignal->Dispatch();
}

void ShowSingleCutscene::Execute() {
    if (_cutsceneService->IsCutscenePlaying()) {
        // Disabling is put off until the current cutscene completes; that signal precedes the
        // launch of the next, so none slips in between.
        _cutsceneService->CurrentCutsceneCompleted().AddOnce(this, [this] { _cutsceneService->Disable(); });
    } else {
        _cutsceneService->Disable();
    }
    // Comes last because the base call may already end the command.
    ShowDialogViewCommand::Execute();
}

void HideDialogViewCommand::Execute() {
    // Listeners hear this before the overlay is asked to hide, not once it has gone.
    _dialogHiddenSignal->Dispatch();
    ReleaseOn(*_hideDialogViewCompletedSignal);
    _hideDialogViewSignal->Dispatch();
}

void HideElementsBehindCutscenes::Execute() {
    EnableElementsBehindCutscenes(false);
}

void ShowElementsBehindCutscenes::Execute() {
    EnableElementsBehindCutscenes(true);
}

void LaunchLaboratoryClueSelectionDialogCommand::Execute() {
    // An empty id, from an unlisted state or an unauthored line, launches nothing.
    if (const std::string id = DialogId(); !id.empty()) {
        _launchLaboratoryDialogSignal->Dispatch(id);
    }
}

std::string LaunchLaboratoryClueSelectionDialogCommand::DialogId() const {
    const auto& clue = _laboratoryClueModel->VO();
    switch (_laboratoryClueModel->StateValue()) {
        case CaseComponentState::Available: return clue.StartDialog;
        case CaseComponentState::Active: return clue.InstantDialog;
        case CaseComponentState::Ready: return clue.CollectDialog;
        case CaseComponentState::Completed: return clue.CompleteDialog;
        default: return {};
    }
}

}  // namespace tarnwick
