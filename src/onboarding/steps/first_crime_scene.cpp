#include "onboarding/steps/first_crime_scene.h"

#include "case/model/case_model_interface.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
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
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

namespace {

/// Below this many items still to come, the closing dialog shows at once rather than with the next item.
constexpr int kItemsLeftForClosingDialog = 5;

// The items that a scripted first game names, by their place in its overrides.
constexpr std::size_t kFirstItem = 0;
constexpr std::size_t kHintedItem = 1;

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
        case HOGSceneIntroductionState::StartHOGScene: IntroDialogHOGScene(); break;
        case HOGSceneIntroductionState::FindYourFirstItem: Mediator().StartRoutine(FindYourFirstItem()); break;
        case HOGSceneIntroductionState::GiveYouAHint: GiveYouAHint(); break;
        case HOGSceneIntroductionState::Pinch: Mediator().StartRoutine(Pinch()); break;
        case HOGSceneIntroductionState::FindAllItemLeft: FindAllItemLeft(); break;
        case HOGSceneIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case HOGSceneIntroductionState::None: break;
    }
}

void FirstCrimeSceneScript::OnRemove() {
    ReleaseEconomyBar();
}

// StartHOGScene: the opening dialog is closing; the first crime scene starts without the pre-game screen.

void FirstCrimeSceneScript::IntroDialogHOGScene() {
    Mediator().PrepareStartHOGScene(Action(this, &FirstCrimeSceneScript::StartHOGScene));
}

void FirstCrimeSceneScript::StartHOGScene() {
    const auto caseModel = Mediator().CaseModel();
    if (!caseModel || caseModel->GetCrimeSceneModels().empty()) {
        Mediator().Logger().LogInfo("Tutorial - the first case has no crime scene");
        Mediator().DisableInputBlocker();
        return;
    }
    caseModel->CurrentlySelectedCrimeScene = caseModel->GetCrimeSceneModels().front();
    _analyticsGameStartedSignal->Dispatch();
    _sceneReadySignal->AddOnce(this, &FirstCrimeSceneScript::HOGSceneStarted);
    _startSceneReadyAnimationSignal->AddOnce(this, &FirstCrimeSceneScript::HideTimer);
    _startHOGSignal->Dispatch(caseModel->CurrentlySelectedCrimeScene);
    Mediator().DisableInputBlocker();
}

void FirstCrimeSceneScript::HideTimer() {
    if (const ScreenTarget timer = ScreenTargets::Current().Find("Hud.Timer")) {
        timer.Object->SetActive(false);
    }
}

void FirstCrimeSceneScript::HOGSceneStarted() {
    Mediator().AnalyticsDispatcher(6, AnalyticsTutorialSteps::hog1start);
    Mediator().NextSubState();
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
    ListenForNewPickups(true);
    _game.DeactivateHOGEnvironment();
    Input().DeactivateButtons();
    _pickup = _game.TakeScriptedPickup(kFirstItem);
    _game.DimTrayExcept(_pickup);
    // The dialog counts what there is to find, and leaves the score that finding it earns in view.
    Overlay().KeepDialogOff("Hud.Score");
    Overlay().ShowDialog(Action(this, &FirstCrimeSceneScript::ActiveFirstItem),
                         {std::to_string(playModel->TotalPickupsToFindCount), _game.ItemName(_pickup)});
    const Ref<SceneObject> picture = CrimeSceneCoaching::PictureOf(_pickup);
    Overlay().PlaySpotLight(picture);
    Overlay().PlayArrowAnimation(picture);
    Overlay().PlayScaleAnimation(picture);
}

void FirstCrimeSceneScript::NewActivePickup() {
    _game.DimTrayExcept(_pickup);
    _game.SetTrayEnabled(false);
}

void FirstCrimeSceneScript::ActiveFirstItem() {
    _resumeGameSignal->Dispatch();
    if (const auto collected = _game.PickupCollected()) {
        collected->AddOnce(this, &FirstCrimeSceneScript::FirstItemStartTransitionOut);
    }
    if (const auto collect = _game.CollectPickup()) {
        collect->AddOnce(this, &FirstCrimeSceneScript::RemoveArrowOnClick);
    }
    if (_pickup) {
        _pickup->Activate();
    }
}

void FirstCrimeSceneScript::RemoveArrowOnClick() {
    Overlay().StopArrowAnimation();
}

void FirstCrimeSceneScript::FirstItemStartTransitionOut() {
    Mediator().AnalyticsDispatcher(7, AnalyticsTutorialSteps::hog1);
    _pauseGameSignal->Dispatch();
    ScreenTargets::Current().SetHeld("Scene.Clutter", false);
    Overlay().HideSpotLight();
    Overlay().StopScaleAnimation();
    _pickup = {};
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::FirstItemCompleteTransitionOut));
}

void FirstCrimeSceneScript::FirstItemCompleteTransitionOut() {
    Input().RestoreButtons();
    _resumeGameSignal->Dispatch();
    ListenForNewPickups(false);
    Mediator().EnableInputBlocker();
    Mediator().NextSubState();
}

// GiveYouAHint: the hint button shows where the second item of the script is.

void FirstCrimeSceneScript::GiveYouAHint() {
    ListenForNewPickups(true);
    _pauseGameSignal->Dispatch();
    Input().DeactivateButtons();
    if (const auto hintAnimation = _game.PlayUserHintAnimation()) {
        hintAnimation->AddOnce(this, &FirstCrimeSceneScript::GiveYouAHintStartTransitionOut);
    }
    _pickup = _game.TakeScriptedPickup(kHintedItem);
    if (const auto hints = _game.HintsModel()) {
        hints->SetUserHintPickup(_pickup);
    }
    Overlay().ShowDialog(Action(this, &FirstCrimeSceneScript::OnShowDialogueHint));
}

void FirstCrimeSceneScript::OnShowDialogueHint() {
    const ScreenTarget hint = ScreenTargets::Current().Find("Hud.Hint");
    _hintsButton = hint ? hint.Object->GetComponent<Button>() : Ref<Button>();
    hint.SetHeld(false);
    if (_hintsButton) {
        _hintsButton->OnClick.AddOnce(this, &FirstCrimeSceneScript::OnHintsButtonClicked);
        // The game's HUD is drawn through the game's camera, as the room is.
        Overlay().PlayArrowAnimation(_hintsButton->Object());
        Overlay().PlaySpotLight(_hintsButton->Object());
    }
    Mediator().DisableInputBlocker();
}

void FirstCrimeSceneScript::OnHintsButtonClicked() {
    Mediator().AnalyticsDispatcher(8, AnalyticsTutorialSteps::hog1);
}

void FirstCrimeSceneScript::GiveYouAHintStartTransitionOut() {
    if (_hintsButton) {
        _hintsButton->Interactable = false;
        _hintsButton->OnClick.Remove(this, &FirstCrimeSceneScript::OnHintsButtonClicked);
    }
    _game.SetFailEnabled(false);
    Overlay().HideSpotLight();
    Overlay().StopArrowAnimation();
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::GiveYouAHintCompleteTransitionOut));
}

void FirstCrimeSceneScript::GiveYouAHintCompleteTransitionOut() {
    _resumeGameSignal->Dispatch();
    // The hint may already have let go of its item once it has been shown.
    const auto hints = _game.HintsModel();
    const Ref<Pickup> hinted = hints && hints->UserHintPickup() ? hints->UserHintPickup() : _pickup;
    _game.DimTrayExcept(hinted);
    if (const auto collected = _game.PickupCollected()) {
        collected->AddOnce(this, &FirstCrimeSceneScript::OnCompleteGiveYouAHint);
    }
    if (hinted) {
        hinted->Activate();
    }
}

void FirstCrimeSceneScript::OnCompleteGiveYouAHint() {
    Mediator().AnalyticsDispatcher(9, AnalyticsTutorialSteps::hog1);
    Input().RestoreButtons();
    ListenForNewPickups(false);
    _game.SetFailEnabled(true);
    Mediator().NextSubState();
}

// FindAllItemLeft: the tray lights up, and the player finds the rest of the items as in any game.

void FirstCrimeSceneScript::FindAllItemLeft() {
    Input().DeactivateButtons();
    _game.SetFailEnabled(false);
    ListenForNewPickups(true);
    const auto playModel = _game.PlayModel();
    if (playModel) {
        playModel->ActivePickupAddedSignal.Remove(this, &FirstCrimeSceneScript::NewActivePickup);
    }
    _game.SetTrayToNormal();
    // After a taught pinch the game stays paused, so no item would join the pool to bring the dialog.
    if (!playModel || playModel->PickupsToFindCount < kItemsLeftForClosingDialog || _pinchPlayed) {
        HighlightTrayItemAndShowDialogue();
    } else {
        playModel->ActivePickupAddedSignal.AddOnce(this, &FirstCrimeSceneScript::HighlightTrayItemAndShowDialogue);
    }
}

void FirstCrimeSceneScript::HighlightTrayItemAndShowDialogue() {
    ShowDialogThenContinue(Mediator(), Action(this, &FirstCrimeSceneScript::FindAllItemLeftStartTransitionOut),
                           {_game.ItemsLeft()});
    if (const auto character = Mediator().View().characterImage) {
        Overlay().PlaySpotLight(character->Object());
    }
    _game.HighlightFilledTraySlots();
}

void FirstCrimeSceneScript::FindAllItemLeftStartTransitionOut() {
    Mediator().AnalyticsDispatcher(10, AnalyticsTutorialSteps::hog1);
    DisableContinueButton(Mediator(), Action(this, &FirstCrimeSceneScript::FindAllItemLeftStartTransitionOut));
    Overlay().HideSpotLight();
    Overlay().HideDialog(Action(this, &FirstCrimeSceneScript::FindAllItemLeftCompleteTransitionOut));
}

void FirstCrimeSceneScript::FindAllItemLeftCompleteTransitionOut() {
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    // The glow showed what was left while the dialog spoke; kept on, it would draw the tray again every frame.
    _game.StopTrayHighlight();
    _game.ReleaseGame();
    ScreenTargets::Current().SetHeld("Dialog.Skip", false);
    ListenForNewPickups(false);
    _startMainMenuSignal->AddOnce(this, &FirstCrimeSceneScript::OnCompleteHOG);
    _economyBar.Hold();
    _resumeGameSignal->Dispatch();
    _game.SetTouchesEnabled(true);
    Mediator().AnalyticsDispatcher(11, AnalyticsTutorialSteps::hog1);
}

void FirstCrimeSceneScript::OnCompleteHOG() {
    Mediator().AnalyticsDispatcher(12, AnalyticsTutorialSteps::hog1end);
    Mediator().NextSubState();
}

void FirstCrimeSceneScript::ListenForNewPickups(bool listen) {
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

void FirstCrimeSceneScript::ReleaseEconomyBar() {
    _economyBar.Release();
}

}  // namespace tarnwick
