/*
 * Holds the tutorial back until a chosen cutscene of the case is over, and steers the hand-over
 * from the case dialog to the next scene. AwaitStartCondition stores the wait and a delegate; the
 * check then goes straight to the ready stage or first follows the dialog's hide signal. The wait
 * lives in the mediator's fields, so one is held at a time and a new one replaces it. The
 * hand-over runs apart from it: PrepareStartHOGScene queues it, and the loaded dialog hooks up the
 * rest.
 */
#include "case/dialogs/dialog_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/story_model_interfaces.h"
#include "frame/logging/abstract_logger.h"
#include "frame/views/screen_targets.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/flow/transition_signals.h"

namespace tarnwick {

// The start-condition wait.

void OnboardingMediator::AwaitStartCondition(StartConditionWait wait, Delegate<> onReady) {
    // Stored before the check, which can run through to the delegate within this same call when
    // the cutscene is already completed.
    _startConditionWait = wait;
    _onStartConditionReady = std::move(onReady);
    _cutSceneModel.reset();
    if (CaseModel()) {
        CheckStartCondition();
    } else {
        _caseDialogLoaded->AddOnce(this, &OnboardingMediator::CheckStartCondition);
    }
}

void OnboardingMediator::CheckStartCondition() {
    // On the direct path a listener from an earlier wait may still be queued; left there, it would
    // run the check a second time.
    _caseDialogLoaded->Remove(this, &OnboardingMediator::CheckStartCondition);
    const auto caseModel = CaseModel();
    const auto* settings = _onboardingModel->CurrentSettings();
    // Without a case, settings or a start condition, or below without a cutscene of that ScriptID,
    // the check ends here and the delegate stays stored, uncalled.
    if (!caseModel || !settings || !settings->StartCondition) {
        return;
    }
    const auto cutscenes = caseModel->GetCutsceneModels(true);
    const auto cutscene = std::ranges::find_if(
        cutscenes, [&](const auto& model) { return model && model->ScriptID() == *settings->StartCondition; });
    if (cutscene == cutscenes.end()) {
        return;
    }
    // With nothing left to play, neither analytics point is sent and nothing is saved; just the
    // ready stage remains.
    if ((*cutscene)->StateValue() == CaseComponentState::Completed) {
        EnableInputBlocker();
        ListenForReady();
        return;
    }
    if (const auto& point = _startConditionWait.beforeCutscene) {
        AnalyticsDispatcher(point->index, point->step);
    }
    // The player needs input to get through the cutscene; it is blocked again once the dialog has
    // hidden.
    DisableInputBlocker();
    _cutSceneModel = *cutscene;
    // Add, not AddOnce: the dialog may hide several times before the cutscene is completed.
    _hideDialogViewCompletedSignal->Add(this, &OnboardingMediator::OnStartConditionDialogHidden);
}

void OnboardingMediator::OnStartConditionDialogHidden() {
    // With untilCutsceneCompleted set, a hide that finds the cutscene unfinished, or its model
    // gone, leaves the listener in place. If two hides come before completion and a third after
    // it, the third goes on; without the flag, the first one does.
    if (_startConditionWait.untilCutsceneCompleted &&
        (!_cutSceneModel || _cutSceneModel->StateValue() != CaseComponentState::Completed)) {
        return;
    }
    EnableInputBlocker();
    _hideDialogViewCompletedSignal->Remove(this, &OnboardingMediator::OnStartConditionDialogHidden);
    if (const auto& point = _startConditionWait.afterCutscene) {
        AnalyticsDispatcher(point->index, point->step);
    }
    Save();
    ListenForReady();
}

void OnboardingMediator::ListenForReady() {
    switch (_startConditionWait.ready) {
        case StartConditionReady::NewTasksShown:
            _newTasksAnimationCompleteSignal->AddOnce(this, &OnboardingMediator::OnStartConditionReady);
            break;
        case StartConditionReady::NewTaskCreated:
            _trackerNewTaskCreatedSignal->AddOnce(this, &OnboardingMediator::OnStartConditionReady);
            break;
        // The dialog has already hidden or was never needed, so the delegate runs at once, inside
        // the caller.
        case StartConditionReady::DialogHidden: OnStartConditionReady(); break;
    }
}

void OnboardingMediator::OnStartConditionReady() {
    _cutSceneModel.reset();
    // The field is emptied before the call, so the delegate can start a new wait without having
    // its own delegate wiped afterwards.
    const Delegate<> ready = std::exchange(_onStartConditionReady, {});
    ready();
}

// The hand-over from the opening cutscene to the first crime scene.

void OnboardingMediator::PrepareStartHOGScene(Delegate<> onDialogHidden) {
    // Kept until the dialog hides; the hooks themselves wait for the next case dialog load, even
    // if a case is already there.
    _onHandOverDialogHidden = std::move(onDialogHidden);
    _caseDialogLoaded->AddOnce(this, &OnboardingMediator::OnCaseDialogLoadedForHandOver);
}

void OnboardingMediator::OnCaseDialogLoadedForHandOver() {
    _fetchedCaseModel = Fetch<ICaseModel>();
    // Without the skip target no hook is set, and input is given back so that the player is not
    // left blocked.
    if (!HideDialogSkipButton()) {
        _logger->LogError("The case's dialog view is missing: the tutorial cannot hand over to its first scene");
        DisableInputBlocker();
        return;
    }
    _hideDialogViewSignal->AddOnce(this, &OnboardingMediator::OnHandOverDialogHidden);
    if (const auto hidden = Fetch<DialogHiddenSignal>()) {
        hidden->AddOnce(this, &OnboardingMediator::ForceTransitionIn);
    }
    if (const auto launch = Fetch<LaunchCrimeSceneWithoutPartnerSelectorSignal>()) {
        launch->AddOnce(this, &OnboardingMediator::ForceTransitionOut);
    }
}

bool OnboardingMediator::HideDialogSkipButton() {
    const ScreenTarget skip = ScreenTargets::Current().Find("Dialog.Skip");
    skip.SetHeld(true);
    return static_cast<bool>(skip);
}

void OnboardingMediator::OnHandOverDialogHidden() {
    const Delegate<> handOver = std::exchange(_onHandOverDialogHidden, {});
    handOver();
}

void OnboardingMediator::ForceTransitionIn() {
    if (const auto hidden = Fetch<DialogHiddenSignal>()) {
        hidden->Remove(this, &OnboardingMediator::ForceTransitionIn);
    }
    _loadingScreenModel->MainLoadingTransitionDirection = TransitionDirection::In;
}

void OnboardingMediator::ForceTransitionOut() {
    AnalyticsDispatcher(5, AnalyticsTutorialSteps::introcutscene);
    if (const auto launch = Fetch<LaunchCrimeSceneWithoutPartnerSelectorSignal>()) {
        launch->Remove(this, &OnboardingMediator::ForceTransitionOut);
    }
    _loadingScreenModel->MainLoadingTransitionDirection = TransitionDirection::Out;
}

}  // namespace tarnwick
