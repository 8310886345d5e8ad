#include "onboarding/steps/second_crime_scene.h"

#include "case/case_enums.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "frame/native/device_info.h"
#include "investigation/crime_scenes/crime_scene_card.h"
#include "investigation/crime_scenes/crime_scene_section.h"
#include "investigation/forensic_kit/forensic_kit.h"
#include "investigation/tasks/task_row.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// The card of the case's second crime scene, in the section's grid.
constexpr int kSecondCrimeScene = 1;
/// The zoom sub-steps point at the first item that the scripted game names.
constexpr std::size_t kZoomedItem = 0;

}  // namespace

// Step 4: the second crime scene.

void SelectCrimeSceneIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void SelectCrimeSceneIntroductionScript::Progress(SelectCrimeSceneIntroductionState subStep) {
    using enum SelectCrimeSceneIntroductionState;
    switch (subStep) {
        case TaskListCrimeScene:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            Mediator().AwaitStartCondition({.ready = StartConditionReady::NewTasksShown,
                                            .untilCutsceneCompleted = true,
                                            .beforeCutscene = FunnelPoint{18, AnalyticsTutorialSteps::menu1}},
                                           Action(this, [this] { Mediator().StartRoutine(TeachCrimeSceneTask()); }));
            break;
        case CrimeSceneSelector:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            GoToCrimeSceneSelector();
            break;
        case PrepareHOG:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            PrepareSecondHOG();
            break;
        case PinchSecondHOG:
            Mediator().Logger().LogInfo("Tutorial - SelectCrimeSceneProgress - Pinch");
            PinchInSecondHOG();
            break;
        case FindAllItemLeftInecondHOG:
            Mediator().Logger().LogInfo("Tutorial - SelectCrimeSceneProgress - FindAllItemLeft");
            FindAllItemLeftAfterZoom();
            break;
        case Complete:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            Mediator().OnCompletedStep(Step());
            break;
        case None: break;
    }
}

Routine SelectCrimeSceneIntroductionScript::TeachCrimeSceneTask() {
    const Lesson lesson;
    co_await TeachFirstTask(&Mediator(), lesson);
    if (*lesson.tapped) {
        Mediator().AnalyticsDispatcher(21, AnalyticsTutorialSteps::menu1);
        Mediator().NextSubState();
    }
}

void SelectCrimeSceneIntroductionScript::GoToCrimeSceneSelector() {
    if (_gameModel->ActiveMainMenuSection() == MainMenuSectionEnum::CrimeScenes) {
        CrimeSceneSelector();
        return;
    }
    Mediator().DisableInputBlocker();
    Mediator().Logger().LogInfo("GoToCrimeSceneSelector - ActiveMainMenuSectionChanged");
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &SelectCrimeSceneIntroductionScript::OnSectionChanged);
}

void SelectCrimeSceneIntroductionScript::OnSectionChanged(MainMenuSectionEnum section) {
    if (section == MainMenuSectionEnum::CrimeScenes) {
        _gameModel->ActiveMainMenuSectionChanged.Remove(this, &SelectCrimeSceneIntroductionScript::OnSectionChanged);
        CrimeSceneSelector();
    }
}

void SelectCrimeSceneIntroductionScript::CrimeSceneSelector() {
    Mediator().EnableInputBlocker();
    const ScreenTarget shown = ScreenTargets::Current().Find("CrimeScenes.Section");
    const auto section = shown ? shown.Object->GetComponent<CrimeScenesSectionView>() : nullptr;
    if (section && section->gridLayoutGroup && section->gridLayoutGroup->Node().ChildCount() > kSecondCrimeScene) {
        _crimeSceneElement =
            section->gridLayoutGroup->Node().Children()[kSecondCrimeScene]->GetComponent<CrimeSceneElementView>();
    }
    if (!_crimeSceneElement || !_crimeSceneElement->playButton) {
        ReportMissing(Mediator(), "card of the second crime scene");
        return;
    }
    Input().DeactivateButtons();
    const Ref<Button>& play = _crimeSceneElement->playButton;
    play->OnClick.AddOnce(this, &SelectCrimeSceneIntroductionScript::PlayCrimeSceneButtonClicked);
    Overlay().PlaySpotLight(_crimeSceneElement->Object());
    Overlay().PlayArrowAnimation(play->Object());
    Overlay().PlayScaleAnimation(play->Object());
    play->Interactable = true;
    Mediator().DisableInputBlocker();
}

void SelectCrimeSceneIntroductionScript::PlayCrimeSceneButtonClicked() {
    Mediator().AnalyticsDispatcher(22, AnalyticsTutorialSteps::menu1);
    StopPointing(Mediator());
    Input().RestoreButtons();
    _sceneReadySignal->AddOnce(this, &SelectCrimeSceneIntroductionScript::PlayCrimeScene);
    _analyticsGameStartedSignal->Dispatch();
}

void SelectCrimeSceneIntroductionScript::PlayCrimeScene() {
    Mediator().AnalyticsDispatcher(23, AnalyticsTutorialSteps::hog2start);
    Mediator().DisableInputBlocker();
    _economyBar.Hold();
    _game.InitilizeHOGBindings();
    if (const auto end = _game.End()) {
        end->AddOnce(this, &SelectCrimeSceneIntroductionScript::OnCompleteCollectPickupInSecondCrimeScene);
    }
}

void SelectCrimeSceneIntroductionScript::OnCompleteCollectPickupInSecondCrimeScene() {
    Mediator().AnalyticsDispatcher(24, AnalyticsTutorialSteps::hog2);
    _startMainMenuSignal->AddOnce(this, &SelectCrimeSceneIntroductionScript::OnCompleteSecondCrimeScene);
}

void SelectCrimeSceneIntroductionScript::OnCompleteSecondCrimeScene() {
    Mediator().AnalyticsDispatcher(25, AnalyticsTutorialSteps::hog2end);
    // The buttons are restored to what they were, so the bar would otherwise stay off for good.
    _economyBar.Release();
    Mediator().EnableInputBlocker();
    Mediator().NextSubState();
}

void SelectCrimeSceneIntroductionScript::PrepareSecondHOG() {
    _pauseGameSignal->Dispatch();
    _game.InitilizeHOGBindings();
    _game.DeactivateHOGEnvironment();
    Input().DeactivateButtons();
    Mediator().NextSubState();
}

void SelectCrimeSceneIntroductionScript::PinchInSecondHOG() {
    Mediator().DisableInputBlocker();
    _pauseGameSignal->Dispatch();
    if (!DeviceDetectionHelper::IsZoomAvailable()) {
        OnCompleteSecondHOGPinch();
        return;
    }
    ListenForNewPickups(true);
    Input().DeactivateButtons();
    _game.SetFailEnabled(false);
    _pickup = _game.TakeScriptedPickup(kZoomedItem);
    if (!_pickup) {
        // A game without a script has no item to zoom in on.
        OnCompleteSecondHOGPinch();
        return;
    }
    _pickup->Deactivate();
    _game.PlacePinchAt(CrimeSceneCoaching::PictureOf(_pickup));
    Overlay().ShowDialog(Action(this, &SelectCrimeSceneIntroductionScript::PinchInDialogSecondHOGTransitionInComplete),
                         {_game.ItemName(_pickup)});
    Overlay().PlaySpotLight(CrimeSceneCoaching::PictureOf(_pickup));
}

void SelectCrimeSceneIntroductionScript::PinchInDialogSecondHOGTransitionInComplete() {
    _game.ShowPinchAt(true, CrimeSceneCoaching::PictureOf(_pickup));
    Mediator().StartRoutine(
        WaitForPinch(true, Action(this, &SelectCrimeSceneIntroductionScript::PinchInSecondHOGStartTransitionOut)));
}

void SelectCrimeSceneIntroductionScript::PinchInSecondHOGStartTransitionOut() {
    Overlay().HideDialog(Action(this, &SelectCrimeSceneIntroductionScript::PinchInSecondHOGCompleteTransitionOut));
    Overlay().HideSpotLight();
    Overlay().StopPinch();
}

void SelectCrimeSceneIntroductionScript::PinchInSecondHOGCompleteTransitionOut() {
    const auto zoom = _game.ZoomService();
    if (!zoom) {
        PrepareToClickOnZoomItem();
        return;
    }
    zoom->ZoomAt(CrimeSceneCoaching::ScreenPositionOf(CrimeSceneCoaching::PictureOf(_pickup)))
        .Then(this, &SelectCrimeSceneIntroductionScript::PrepareToClickOnZoomItem);
}

void SelectCrimeSceneIntroductionScript::PrepareToClickOnZoomItem() {
    _game.SetTouchesEnabled(true);
    const Ref<SceneObject> picture = CrimeSceneCoaching::PictureOf(_pickup);
    Overlay().PlaySpotLight(picture);
    Overlay().PlayArrowAnimation(picture);
    Overlay().ShowDialog(Action(this, &SelectCrimeSceneIntroductionScript::ActivateZoomItem),
                         {_game.ItemName(_pickup)});
    Overlay().PlayScaleAnimation(picture);
}

void SelectCrimeSceneIntroductionScript::ActivateZoomItem() {
    _resumeGameSignal->Dispatch();
    if (const auto collected = _game.PickupCollected()) {
        collected->AddOnce(this, &SelectCrimeSceneIntroductionScript::ClickOnZoomItemSecondHOGStartTransitionOut);
    }
    CrimeSceneCoaching::Present(_pickup);
    if (_pickup) {
        _pickup->Activate();
    }
}

void SelectCrimeSceneIntroductionScript::ClickOnZoomItemSecondHOGStartTransitionOut() {
    _pauseGameSignal->Dispatch();
    Input().DeactivateButtons();
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog(
        Action(this, &SelectCrimeSceneIntroductionScript::ClickOnTheThirdItemSecondHOGCompleteTransitionOut));
}

void SelectCrimeSceneIntroductionScript::ClickOnTheThirdItemSecondHOGCompleteTransitionOut() {
    Overlay().StopScaleAnimation();
    Overlay().StopArrowAnimation();
    PinchOutSecondHOG();
}

void SelectCrimeSceneIntroductionScript::PinchOutSecondHOG() {
    _pickup = {};
    _game.PlacePinchAt({});
    Overlay().ShowDialog(
        Action(this, &SelectCrimeSceneIntroductionScript::PinchOutDialogSecondHOGTransitionInComplete));
}

void SelectCrimeSceneIntroductionScript::PinchOutDialogSecondHOGTransitionInComplete() {
    _game.ShowPinchAt(false, {});
    Mediator().StartRoutine(
        WaitForPinch(false, Action(this, &SelectCrimeSceneIntroductionScript::PinchOutStartSecondHOGTransitionOut)));
}

void SelectCrimeSceneIntroductionScript::PinchOutStartSecondHOGTransitionOut() {
    Overlay().HideDialog(Action(this, &SelectCrimeSceneIntroductionScript::PinchOutCompleteSecondHOGTransitionOut));
    Overlay().StopPinch();
}

void SelectCrimeSceneIntroductionScript::PinchOutCompleteSecondHOGTransitionOut() {
    if (const auto zoom = _game.ZoomService()) {
        zoom->ResetZoom().Then(this, &SelectCrimeSceneIntroductionScript::OnCompleteSecondHOGPinch);
    } else {
        OnCompleteSecondHOGPinch();
    }
}

void SelectCrimeSceneIntroductionScript::OnCompleteSecondHOGPinch() {
    ListenForNewPickups(false);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

void SelectCrimeSceneIntroductionScript::FindAllItemLeftAfterZoom() {
    Input().DeactivateButtons();
    ListenForNewPickups(true);
    if (const auto character = Mediator().View().characterImage) {
        Overlay().PlaySpotLight(character->Object());
    }
    ShowDialogThenContinue(
        Mediator(), Action(this, &SelectCrimeSceneIntroductionScript::FindAllItemLeftStartTransitionOutAfterZoom),
        {_game.ItemsLeft()});
    Mediator().DisableInputBlocker();
}

void SelectCrimeSceneIntroductionScript::FindAllItemLeftStartTransitionOutAfterZoom() {
    DisableContinueButton(
        Mediator(), Action(this, &SelectCrimeSceneIntroductionScript::FindAllItemLeftStartTransitionOutAfterZoom));
    Overlay().HideSpotLight();
    Overlay().HideDialog(
        Action(this, &SelectCrimeSceneIntroductionScript::FindAllItemLeftCompleteTransitionOutAfterZoom));
}

void SelectCrimeSceneIntroductionScript::FindAllItemLeftCompleteTransitionOutAfterZoom() {
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    _game.ReleaseGame();
    ListenForNewPickups(false);
    _startMainMenuSignal->AddOnce(this, &SelectCrimeSceneIntroductionScript::OnCompleteSecondCrimeScene);
    _resumeGameSignal->Dispatch();
}

void SelectCrimeSceneIntroductionScript::ListenForNewPickups(bool listen) {
    const auto playModel = _game.PlayModel();
    if (!playModel) {
        return;
    }
    OnboardingMediator& mediator = Mediator();
    if (listen) {
        playModel->ActivePickupAddedSignal.Add(&mediator.Input(), &InputHold::DeactivateNewPickup);
    } else {
        playModel->ActivePickupAddedSignal.Remove(&mediator.Input(), &InputHold::DeactivateNewPickup);
    }
}

}  // namespace tarnwick
