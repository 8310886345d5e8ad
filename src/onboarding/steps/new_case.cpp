#include "onboarding/steps/new_case.h"

#include "case/case_enums.h"
#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"
#include "profile/player_model.h"
#include "sagamap/sagamap_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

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
                                           Action(this, [this] { Mediator().StartRoutine(TaskListUnlockNewCase()); }));
            break;
        case UnlockNewCaseState::Complete: Mediator().OnCompletedStep(Step()); break;
        case UnlockNewCaseState::None: break;
    }
}

Routine UnlockNewCaseScript::TaskListUnlockNewCase() {
    const Lesson lesson{.dialog = true};
    co_await TeachFirstTask(&Mediator(), lesson);
    if (!*lesson.tapped) {
        co_return;
    }
    Mediator().RestoreTrackerCloseButtons(true);
    // The press only starts the unlock, which comes once the stars have flown, and never when they are short. Saved
    // before it, the step would send every later launch to a map that waits for a case that is still locked.
    const std::shared_ptr<ICaseModel> caseModel = Mediator().CaseModel();
    if (caseModel && !caseModel->IsNextCaseUnlocked.GetValue()) {
        // Too few stars: the player is free to earn more, and the next press of the task unlocks the case.
        Mediator().DisableInputBlocker();
        co_await Until([caseModel] { return caseModel->IsNextCaseUnlocked.GetValue(); });
    }
    Mediator().NextSubState();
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
        case EnterCase2State::WaitForCaseAnimComplete: Mediator().StartRoutine(WaitForCaseUnlockComplete()); break;
        case EnterCase2State::OpenCaseInfo: Mediator().StartRoutine(PrepareShowCaseInfo()); break;
        case EnterCase2State::EnterCase2: Mediator().StartRoutine(PrepareEnterCase2()); break;
        case EnterCase2State::Complete: Mediator().OnCompletedStep(Step()); break;
        case EnterCase2State::None: break;
    }
}

void EnterCase2Script::OnRemove() {
    if (_zoomService) {
        _zoomService->SetZoomEnabled(true);
    }
}

Routine EnterCase2Script::WaitForCaseUnlockComplete() {
    _gameModel->SagaMapState = SagaMapState::GoToNextCase;
    _playerModel->Properties().CaseGateLockCaseId.clear();
    Mediator().RestoreTrackerCloseButtons(false);
    Mediator().DisableInputBlocker();
    const Wait animated = NextDispatch(*_sagaMapCaseNodeAnimationCompleteSignal, *this, _caseId);
    Overlay().ShowDialog();
    co_await animated;

    if (!_zoomService) {
        _zoomService = Mediator().Fetch<IZoomService>();
    }
    if (_zoomService) {
        _zoomService->SetZoomEnabled(false);
    }
    Mediator().NextSubState();
}

Routine EnterCase2Script::PrepareShowCaseInfo() {
    Overlay().HideDialog();
    // The map greets a player with its popups, such as a gift for the closed case: they go first, by the player's hand.
    co_await NextFrame();
    while (_popupManager->PopupsCount().GetValue() > 0 || !_popupManager->IsQueueEmpty()) {
        co_await NextFrame();
    }
    Mediator().EnableInputBlocker();
    ScreenTarget node;
    co_await ForTarget("Map.Case." + _caseId, node);
    const ScreenTarget open = ScreenTargets::Current().Find("Map.Case." + _caseId + ".Open");
    const auto showCaseInfo = Mediator().Fetch<ShowSagaMapCaseInfoPopupSignal>();
    if (!node || !open || !showCaseInfo) {
        ReportMissing(Mediator(), "node of the unlocked case");
        co_return;
    }
    Overlay().PlaySpotLight(node.Object);
    Input().DeactivateButtons();
    open.SetHeld(false);
    Mediator().DisableInputBlocker();
    // The map's own pointer stands over the new case, which the dialog tells the player to tap.
    Overlay().KeepDialogOff("Map.Indicator");
    Overlay().ShowDialog();
    co_await NextDispatch(*showCaseInfo, *this);
    Mediator().EnableInputBlocker();
    Mediator().NextSubState();
}

Routine EnterCase2Script::PrepareEnterCase2() {
    Mediator().AnalyticsDispatcher(45, AnalyticsTutorialSteps::selectcase2);
    // The map's "tap the case" would stand beside the open popup: the sub-step says its own line instead.
    Overlay().HideDialog();
    co_await SpotLightHidden(Mediator());
    // The popup is requested, not yet open: it comes in the frames after the node's press.
    ScreenTarget play;
    co_await ForTarget("CaseInfo.Play", play);
    if (!play) {
        Input().RestoreButtons();
        ReportMissing(Mediator(), "case info popup");
        co_return;
    }
    Input().DeactivateButtons();
    // The map's light went with its line; the popup's Play takes a light of its own, as every control taught does.
    Overlay().PlaySpotLight(play.Object);
    Overlay().PlayArrowAnimation(play.Object);
    Overlay().ShowDialog();
    play.SetHeld(false);
    Mediator().DisableInputBlocker();
    co_await NextDispatch(*_startCaseSignal, *this);
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Mediator().AnalyticsDispatcher(46, AnalyticsTutorialSteps::loadcase2);
    if (_zoomService) {
        _zoomService->SetZoomEnabled(true);
    }
    Mediator().NextSubState();
}

}  // namespace tarnwick
