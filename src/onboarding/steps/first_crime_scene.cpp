#include "onboarding/steps/first_crime_scene.h"

#include "case/model/case_model_interface.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "frame/logging/abstract_logger.h"
#include "frame/native/device_info.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/step_helpers.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/pause_signals.h"

namespace tarnwick {

namespace {

/// Below this many items still to come, the closing dialog shows at once rather than with the next item.
constexpr int kItemsLeftForClosingDialog = 5;

// The items that a scripted first game names, by their place in its overrides: the third is small enough to need
// the pinch.
constexpr std::size_t kFirstItem = 0;
constexpr std::size_t kHintedItem = 1;
constexpr std::size_t kSmallItem = 2;

}  // namespace

void FirstCrimeSceneScript::Enter() {
    Mediator().NextSubState();
}

void FirstCrimeSceneScript::Progress(HOGSceneIntroductionState subStep) {
    if (subStep == HOGSceneIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "HOGSceneProgress", subStep);
    switch (subStep) {
        case HOGSceneIntroductionState::StartHOGScene: Mediator().StartRoutine(StartHOGScene()); break;
        case HOGSceneIntroductionState::FindYourFirstItem: Mediator().StartRoutine(FindYourFirstItem()); break;
        case HOGSceneIntroductionState::GiveYouAHint: Mediator().StartRoutine(GiveYouAHint()); break;
        case HOGSceneIntroductionState::Pinch: Mediator().StartRoutine(Pinch()); break;
        case HOGSceneIntroductionState::FindAllItemLeft: Mediator().StartRoutine(FindAllItemLeft()); break;
        case HOGSceneIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case HOGSceneIntroductionState::None: break;
    }
}

void FirstCrimeSceneScript::OnRemove() {
    ReleaseEconomyBar();
}

// StartHOGScene: the opening dialog is closing; the first crime scene starts without the pre-game screen.

Routine FirstCrimeSceneScript::StartHOGScene() {
    // Only a game's ready prompt says that a scene is ready, and no game runs before this one.
    const Wait ready = NextDispatch(*_sceneReadySignal, *this);
    // The game starts in the frame in which the dialog goes, while the mediator hands the screen over to it.
    Mediator().PrepareStartHOGScene(Action(this, &FirstCrimeSceneScript::LaunchFirstScene));
    co_await ready;
    Mediator().AnalyticsDispatcher(6, AnalyticsTutorialSteps::hog1start);
    Mediator().NextSubState();
}

void FirstCrimeSceneScript::LaunchFirstScene() {
    const auto caseModel = Mediator().CaseModel();
    if (!caseModel || caseModel->GetCrimeSceneModels().empty()) {
        Mediator().Logger().LogInfo("Tutorial - the first case has no crime scene");
        Mediator().DisableInputBlocker();
        return;
    }
    caseModel->CurrentlySelectedCrimeScene = caseModel->GetCrimeSceneModels().front();
    _analyticsGameStartedSignal->Dispatch();
    _startSceneReadyAnimationSignal->AddOnce(this, &FirstCrimeSceneScript::HideTimer);
    _startHOGSignal->Dispatch(caseModel->CurrentlySelectedCrimeScene);
    Mediator().DisableInputBlocker();
}

void FirstCrimeSceneScript::HideTimer() {
    if (const ScreenTarget timer = ScreenTargets::Current().Find("Hud.Timer")) {
        timer.Object->SetActive(false);
    }
}

// FindYourFirstItem: only the first item of the script can be found, and everything else waits.

Routine FirstCrimeSceneScript::FindYourFirstItem() {
    _game.InitilizeHOGBindings();
    const auto playModel = _game.PlayModel();
    if (!playModel) {
        Mediator().Logger().LogInfo("Tutorial - no crime scene is running");
        co_return;
    }
    playModel->ActivePickupAddedSignal.Add(this, &FirstCrimeSceneScript::NewActivePickup);
    ScreenTargets::Current().SetHeld("Scene.Clutter", true);
    co_await NextFrame();

    _pauseGameSignal->Dispatch();
    _game.FreezeNewPickups(true);
    _game.DeactivateHOGEnvironment();
    Input().DeactivateButtons();
    _pickup = _game.TakeScriptedPickup(kFirstItem);
    _game.DimTrayExcept(_pickup);
    // The dialog counts what there is to find, and leaves the score that finding it earns in view.
    Overlay().KeepDialogOff("Hud.Score");
    const Wait shown =
        DialogShown(Mediator(), {std::to_string(playModel->TotalPickupsToFindCount), _game.ItemName(_pickup)});
    const Ref<SceneObject> picture = CrimeSceneCoaching::PictureOf(_pickup);
    Overlay().PlaySpotLight(picture);
    Overlay().PlayArrowAnimation(picture);
    Overlay().PlayScaleAnimation(picture);
    co_await shown;

    _resumeGameSignal->Dispatch();
    const Wait collected = NextDispatch(_game.PickupCollected(), *this);
    if (const auto collect = _game.CollectPickup()) {
        // The arrow goes at the tap; the light stays while the item flies to the tray.
        collect->AddOnce(this, [this] { Overlay().StopArrowAnimation(); });
    }
    if (_pickup) {
        _pickup->Activate();
    }
    co_await collected;

    Mediator().AnalyticsDispatcher(7, AnalyticsTutorialSteps::hog1);
    _pauseGameSignal->Dispatch();
    ScreenTargets::Current().SetHeld("Scene.Clutter", false);
    Overlay().HideSpotLight();
    Overlay().StopScaleAnimation();
    _pickup = {};
    co_await DialogHidden(Mediator());
    Input().RestoreButtons();
    _resumeGameSignal->Dispatch();
    _game.FreezeNewPickups(false);
    Mediator().EnableInputBlocker();
    Mediator().NextSubState();
}

void FirstCrimeSceneScript::NewActivePickup() {
    _game.DimTrayExcept(_pickup);
    _game.SetTrayEnabled(false);
}

// GiveYouAHint: the hint button shows where the second item of the script is.

Routine FirstCrimeSceneScript::GiveYouAHint() {
    _game.FreezeNewPickups(true);
    _pauseGameSignal->Dispatch();
    Input().DeactivateButtons();
    const Wait hintShown = NextDispatch(_game.PlayUserHintAnimation(), *this);
    _pickup = _game.TakeScriptedPickup(kHintedItem);
    if (const auto hints = _game.HintsModel()) {
        hints->SetUserHintPickup(_pickup);
    }
    const ScreenTarget hint = ScreenTargets::Current().Find("Hud.Hint");
    const Ref<Button> hintsButton = hint ? hint.Object->GetComponent<Button>() : Ref<Button>();
    if (hintsButton) {
        // The game's HUD is drawn through the game's camera, as the room is. Lit before the dialog comes in, the
        // button has the dialog take its place beside it at once.
        Overlay().PlayArrowAnimation(hintsButton->Object());
        Overlay().PlaySpotLight(hintsButton->Object());
    }
    // The hint is about to point at the item, which the dialog leaves in view, and at its name in the tray.
    Overlay().KeepDialogOff(CrimeSceneCoaching::PictureOf(_pickup));
    Overlay().KeepDialogOff("Hud.Tray");
    co_await DialogShown(Mediator());

    const Action clicked(this, [this] { Mediator().AnalyticsDispatcher(8, AnalyticsTutorialSteps::hog1); });
    hint.SetHeld(false);
    if (hintsButton) {
        hintsButton->OnClick.AddOnce(clicked);
    }
    Mediator().DisableInputBlocker();
    co_await hintShown;

    if (hintsButton) {
        hintsButton->Interactable = false;
        hintsButton->OnClick.Remove(clicked);
    }
    _game.SetFailEnabled(false);
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    co_await DialogHidden(Mediator());

    _resumeGameSignal->Dispatch();
    // The hint may already have let go of its item once it has been shown.
    const auto hints = _game.HintsModel();
    const Ref<Pickup> hinted = hints && hints->UserHintPickup() ? hints->UserHintPickup() : _pickup;
    _game.DimTrayExcept(hinted);
    const Wait collected = NextDispatch(_game.PickupCollected(), *this);
    if (hinted) {
        hinted->Activate();
    }
    co_await collected;

    Mediator().AnalyticsDispatcher(9, AnalyticsTutorialSteps::hog1);
    Input().RestoreButtons();
    _game.FreezeNewPickups(false);
    _game.SetFailEnabled(true);
    Mediator().NextSubState();
}

// Pinch: zoom in on the small third item, tap it, and zoom out again. A large screen needs no zoom and skips it.

Routine FirstCrimeSceneScript::Pinch() {
    _game.FreezeNewPickups(true);
    _pauseGameSignal->Dispatch();
    if (DeviceDetectionHelper::IsZoomAvailable()) {
        _pinchPlayed = true;
        Input().DeactivateButtons();
        _game.SetFailEnabled(false);
        _pickup = _game.TakeScriptedPickup(kSmallItem);
        co_await CoachPinch(&Mediator(), &_game, _pickup);
        _pickup = {};
    }
    if (const auto playModel = _game.PlayModel()) {
        playModel->ActivePickupAddedSignal.Remove(this, &FirstCrimeSceneScript::NewActivePickup);
    }
    _game.FreezeNewPickups(false);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

// FindAllItemLeft: the tray lights up, and the player finds the rest of the items as in any game.

Routine FirstCrimeSceneScript::FindAllItemLeft() {
    Input().DeactivateButtons();
    _game.SetFailEnabled(false);
    _game.FreezeNewPickups(true);
    const auto playModel = _game.PlayModel();
    if (playModel) {
        playModel->ActivePickupAddedSignal.Remove(this, &FirstCrimeSceneScript::NewActivePickup);
    }
    _game.SetTrayToNormal();
    // After a taught pinch the game stays paused, so no item would join the pool to bring the dialog.
    if (playModel && playModel->PickupsToFindCount >= kItemsLeftForClosingDialog && !_pinchPlayed) {
        co_await NextDispatch(playModel->ActivePickupAddedSignal, *this);
    }

    // The dialog speaks of the list, whose names light up beside it.
    Overlay().KeepDialogOff("Hud.Tray");
    const Wait continued = ContinueTapped(Mediator(), {_game.ItemsLeft()});
    if (const auto character = Mediator().View().characterImage) {
        Overlay().PlaySpotLight(character->Object());
    }
    _game.HighlightFilledTraySlots();
    co_await continued;

    Mediator().AnalyticsDispatcher(10, AnalyticsTutorialSteps::hog1);
    Overlay().HideSpotLight();
    co_await DialogHidden(Mediator());
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    // The glow showed what was left while the dialog spoke; kept on, it would draw the tray again every frame.
    _game.StopTrayHighlight();
    _game.ReleaseGame();
    ScreenTargets::Current().SetHeld("Dialog.Skip", false);
    _game.FreezeNewPickups(false);
    // The results are saved with the step as they show, so that a restart on their screen keeps what they show.
    if (const auto results = _game.ResultsShown()) {
        results->AddOnce(this, [this] { Mediator().SaveStepAsDone(Step()); });
    }
    const Wait mainMenu = NextDispatch(*_startMainMenuSignal, *this);
    _economyBar.Hold();
    _resumeGameSignal->Dispatch();
    _game.SetTouchesEnabled(true);
    Mediator().AnalyticsDispatcher(11, AnalyticsTutorialSteps::hog1);
    co_await mainMenu;

    Mediator().AnalyticsDispatcher(12, AnalyticsTutorialSteps::hog1end);
    Mediator().NextSubState();
}

void FirstCrimeSceneScript::ReleaseEconomyBar() {
    _economyBar.Release();
}

}  // namespace tarnwick
