/*
 * Commands that switch, clear and fill the cutscene queue, or launch a cutscene directly. Those
 * that must wait for a dialog call Retain, subscribe, and call Release from the callback.
 */
#include "case/dialogs/cutscene_commands.h"

#include "case/case_signals.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "profile/tutorial_status.h"
#include "ui_kit/flow/cutscene_service_interface.h"

namespace tarnwick {

void EnableCutscenesCommand::Execute() {
    _cutsceneService->Enable();
}

void DisableCutscenesCommand::Execute() {
    if (!_cutsceneService->IsCutscenePlaying()) {
        _cutsceneService->Disable();
        return;
    }
    // The callback uses this command, so it has to stay alive until the current cutscene ends.
    Retain();
    _cutsceneService->CurrentCutsceneCompleted().AddOnce(this, [this] {
        _cutsceneService->Disable();
        Release();
    });
}

void ResetCutsceneServiceCommand::Execute() {
    _cutsceneService->Reset();
    _resetDialogSignal->Dispatch();
}

// An active cutscene was cut short, so it is requested again like one that is available.
void ResumeCutSceneCommand::Execute() {
    for (const auto& cutscene : _caseModel->GetCutsceneModels(true)) {
        if (cutscene->StateValue() == CaseComponentState::Available ||
            cutscene->StateValue() == CaseComponentState::Active) {
            _cutsceneService->RequestCutscene(cutscene);
        }
    }
}

void LaunchCutSceneCommand::Execute() {
    if (!IsTutorialRunning(*_applicationModel, *_playerModel)) {
        _launchCutSceneWithCaseProgressionSignal->Dispatch(_cutsceneModel.Shared(), *_scriptID);
        return;
    }
    Retain();
    // Subscribed before the launch, so a dialog that ends within the dispatch is still noticed.
    _dialogCompletedSignal->Add(this, &LaunchCutSceneCommand::OnDialogCompleted);
    _launchDialogSignal->Dispatch(*_scriptID);
}

void LaunchCutSceneCommand::OnDialogCompleted(const std::string& scriptId) {
    // The signal is shared by all dialogs; another script's end must not finish this command.
    if (scriptId != *_scriptID) {
        return;
    }
    _dialogCompletedSignal->RemoveAll(this);
    if (const auto chapter = _caseModel->CurrentChapter()) {
        chapter->RefreshChapterProgression();
    }
    Release();
}

}  // namespace tarnwick
