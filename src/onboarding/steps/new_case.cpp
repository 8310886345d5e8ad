#include "onboarding/steps/new_case.h"

#include "case/case_enums.h"
#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "investigation/tasks/task_row.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/steps/held_controls.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"
#include "profile/player_model.h"
#include "sagamap/sagamap_signals.h"
#include "sagamap/views/case_node.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// How long the Play button of the case info popup may take to appear: a few seconds, at 30 frames a second.
constexpr int kFramesToWaitForPopup = 150;

}  // namespace

// Step 7: the unlock of the next case.

void UnlockNewCaseScript::Enter() {
    Mediator().NextSubState();
}

void UnlockNewCaseScript::Progress(UnlockNewCaseState subStep) {
    if (subStep == UnlockNewCaseState::None) {
        return;
    }
    LogSubStep(Mediator(), "UnlockNewCaseProgress", subStep);
    switch (subStep) {
        case UnlockNewCaseState::TaskListUnlockNewCase:
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown,
                                            .beforeCutscene = FunnelPoint{42, AnalyticsTutorialSteps::menu2}},
                                           Action(this, &UnlockNewCaseScript::TaskListUnlockNewCase));
            break;
        case UnlockNewCaseState::Complete:
            _completed = true;
            Mediator().OnCompletedStep(Step());
            break;
        case UnlockNewCaseState::None: break;
    }
}

void UnlockNewCaseScript::OnRemove() {
    if (_caseModel) {
        _caseModel->IsNextCaseUnlocked.Unregister(this, &UnlockNewCaseScript::OnNextCaseUnlocked);
    }
}

void UnlockNewCaseScript::TaskListUnlockNewCase() {
    Mediator().EnableInputBlocker();
    _task = FirstTask();
    if (!_task || !_task->taskActionButton) {
        ReportMissing(Mediator(), "task on the tracker");
        return;
    }
    Mediator().DeactivateButtons();
    Mediator().PlaySpotLight(_task->Object(), false);
    Mediator().PlayArrowAnimation(_task->taskActionButton->Object(), false);
    Mediator().PlayScaleAnimation(_task->taskActionButton->Object());
    Mediator().ShowDialog(Action(this, &UnlockNewCaseScript::ActiveButtonUnlockNewCase));
}

void UnlockNewCaseScript::ActiveButtonUnlockNewCase() {
    _task->taskActionButton->OnClick.AddOnce(this, &UnlockNewCaseScript::TaskListUnlockNewCaseStartTransitionOut);
    _task->taskActionButton->Interactable = true;
    Mediator().DisableInputBlocker();
}

void UnlockNewCaseScript::TaskListUnlockNewCaseStartTransitionOut() {
    Mediator().EnableInputBlocker();
    Mediator().HideSpotLight();
    Mediator().StopArrowAnimation();
    Mediator().StopScaleAnimation();
    Mediator().HideDialog(Action(this, &UnlockNewCaseScript::TaskListUnlockNewCaseCompleteTransitionOut));
    // The press only starts the unlock, which comes once the stars have flown, and never when they are short. Saved
    // before it, the step would send every later launch to a map that waits for a case that is still locked.
    _caseModel = Mediator().CaseModel();
    if (!_caseModel || _caseModel->IsNextCaseUnlocked.GetValue()) {
        Mediator().NextSubState();
    } else {
        _caseModel->IsNextCaseUnlocked.Register(this, &UnlockNewCaseScript::OnNextCaseUnlocked);
    }
}

void UnlockNewCaseScript::TaskListUnlockNewCaseCompleteTransitionOut() {
    Mediator().RestoreTrackerCloseButtons(true);
    Mediator().RestoreButtons();
    if (!_completed) {
        // Too few stars: the player is free to earn more, and the next press of the task unlocks the case.
        Mediator().DisableInputBlocker();
    }
}

void UnlockNewCaseScript::OnNextCaseUnlocked() {
    if (_caseModel->IsNextCaseUnlocked.GetValue()) {
        _caseModel->IsNextCaseUnlocked.Unregister(this, &UnlockNewCaseScript::OnNextCaseUnlocked);
        Mediator().NextSubState();
    }
}

// Step 8: the second case, from the saga map.

void EnterCase2Script::Enter() {
    Mediator().NextSubState();
}

void EnterCase2Script::Progress(EnterCase2State subStep) {
    if (subStep == EnterCase2State::None) {
        return;
    }
    LogSubStep(Mediator(), "EnterCase2Progress", subStep);
    switch (subStep) {
        case EnterCase2State::WaitForCaseAnimComplete: WaitForCaseUnlockComplete(); break;
        case EnterCase2State::OpenCaseInfo: Mediator().StartRoutine(PrepareShowCaseInfo()); break;
        case EnterCase2State::EnterCase2: PrepareEnterCase2(); break;
        case EnterCase2State::Complete: Mediator().OnCompletedStep(Step()); break;
        case EnterCase2State::None: break;
    }
}

void EnterCase2Script::OnRemove() {
    if (_zoomService) {
        _zoomService->SetZoomEnabled(true);
    }
}

void EnterCase2Script::WaitForCaseUnlockComplete() {
    _gameModel->SagaMapState = SagaMapState::GoToNextCase;
    _playerModel->Properties().CaseGateLockCaseId.clear();
    Mediator().RestoreTrackerCloseButtons(false);
    Mediator().DisableInputBlocker();
    _sagaMapCaseNodeAnimationCompleteSignal->AddOnce(this, &EnterCase2Script::OnCaseUnlockAnimComplete);
    Mediator().ShowDialog();
}

void EnterCase2Script::OnCaseUnlockAnimComplete(const std::string& caseId) {
    if (!_zoomService) {
        _zoomService = Mediator().Fetch<IZoomService>();
    }
    if (_zoomService) {
        _zoomService->SetZoomEnabled(false);
    }
    _caseId = caseId;
    Mediator().NextSubState();
}

Routine EnterCase2Script::PrepareShowCaseInfo() {
    Mediator().HideDialog();
    // The map greets a player with its popups, such as a gift for the closed case: they go first, by the player's hand.
    co_await NextFrame();
    while (_popupManager->PopupsCount().GetValue() > 0 || !_popupManager->IsQueueEmpty()) {
        co_await NextFrame();
    }
    Mediator().EnableInputBlocker();
    Ref<SagaMapCaseNodeView> node;
    for (const Ref<SagaMapCaseNodeView>& candidate : FindComponents<SagaMapCaseNodeView>()) {
        if (candidate->CaseId == _caseId) {
            node = candidate;
        }
    }
    if (!node || !node->CaseUnlockedButton) {
        ReportMissing(Mediator(), "node of the unlocked case");
        co_return;
    }
    Mediator().PlaySpotLight(node->Object(), false);
    Mediator().DeactivateButtons();
    node->CaseUnlockedButton->Interactable = true;
    Mediator().DisableInputBlocker();
    _showSagaMapCaseInfoPopupSignal = Mediator().Fetch<ShowSagaMapCaseInfoPopupSignal>();
    if (_showSagaMapCaseInfoPopupSignal) {
        _showSagaMapCaseInfoPopupSignal->AddOnce(this, &EnterCase2Script::OnShowCaseInfo);
    }
    Mediator().ShowDialog();
}

void EnterCase2Script::OnShowCaseInfo() {
    Mediator().EnableInputBlocker();
    Mediator().NextSubState();
}

void EnterCase2Script::PrepareEnterCase2() {
    Mediator().AnalyticsDispatcher(45, AnalyticsTutorialSteps::selectcase2);
    // The map's "tap the case" would stand beside the open popup: the sub-step says its own line instead.
    Mediator().HideDialog();
    Mediator().HideSpotLight(Action(this, [this] { Mediator().StartRoutine(PointAtPlay()); }));
}

Routine EnterCase2Script::PointAtPlay() {
    // The popup is requested, not yet open: it comes in the frames after the node's press.
    Ref<Button> play;
    for (int frame = 0; frame < kFramesToWaitForPopup && !(play = held_controls::CaseInfoPlayButton()); ++frame) {
        co_await NextFrame();
    }
    if (!play) {
        Mediator().RestoreButtons();
        ReportMissing(Mediator(), "case info popup");
        co_return;
    }
    Mediator().DeactivateButtons();
    Mediator().PlayArrowAnimation(play->Object(), false);
    Mediator().ShowDialog();
    play->Interactable = true;
    _startCaseSignal->AddOnce(this, &EnterCase2Script::OnCliskStartCase);
    Mediator().DisableInputBlocker();
}

void EnterCase2Script::OnCliskStartCase() {
    Mediator().StopArrowAnimation();
    Mediator().AnalyticsDispatcher(46, AnalyticsTutorialSteps::loadcase2);
    if (_zoomService) {
        _zoomService->SetZoomEnabled(true);
    }
    Mediator().NextSubState();
}

}  // namespace tarnwick
