#include "onboarding/steps/second_crime_scene.h"

#include <fmt/format.h>

#include "case/case_enums.h"
#include "case/model/game_model.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "frame/native/device_info.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"
#include "ui_kit/pause_signals.h"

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
            Mediator().AwaitStartCondition(
                {.ready = StartConditionReady::NewTasksShown,
                 .untilCutsceneCompleted = true,
                 .beforeCutscene = FunnelPoint{18, AnalyticsTutorialSteps::menu1}},
                Action(this, [this] {
                    Mediator().StartRoutine(TeachFirstTaskThenGoOn(&Mediator(), {21, AnalyticsTutorialSteps::menu1}));
                }));
            break;
        case CrimeSceneSelector:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            Mediator().StartRoutine(TeachCrimeSceneCard());
            break;
        case PrepareHOG:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            PrepareSecondHOG();
            break;
        case PinchSecondHOG:
            Mediator().Logger().LogInfo("Tutorial - SelectCrimeSceneProgress - Pinch");
            Mediator().StartRoutine(PinchInSecondHOG());
            break;
        case FindAllItemLeftInecondHOG:
            Mediator().Logger().LogInfo("Tutorial - SelectCrimeSceneProgress - FindAllItemLeft");
            Mediator().StartRoutine(FindAllItemLeftAfterZoom());
            break;
        case Complete:
            LogSubStep(Mediator(), "SelectCrimeSceneProgress", subStep);
            Mediator().OnCompletedStep(Step());
            break;
        case None: break;
    }
}

Routine SelectCrimeSceneIntroductionScript::TeachCrimeSceneCard() {
    co_await ForSection(&Mediator(), &*_gameModel, MainMenuSectionEnum::CrimeScenes);
    Mediator().EnableInputBlocker();
    const std::string card = fmt::format("CrimeScenes.Card.{}", kSecondCrimeScene);
    ScreenTarget play;
    co_await ForTarget(card + ".Play", play);
    const Lesson lesson{.lit = {ScreenTargets::Current().Find(card).Object},
                        .tap = play ? play.Object->GetComponent<Button>() : nullptr,
                        .what = "card of the second crime scene (" + card + ")"};
    co_await Teach(&Mediator(), lesson);
    if (!*lesson.tapped) {
        co_return;
    }
    // The lesson leaves input blocked after its tap; from here the game's own screens take the player's taps.
    Mediator().DisableInputBlocker();
    Mediator().AnalyticsDispatcher(22, AnalyticsTutorialSteps::menu1);
    const Wait ready = NextDispatch(*_sceneReadySignal, *this);
    _analyticsGameStartedSignal->Dispatch();
    co_await ready;
    co_await PlayCrimeScene();
}

Routine SelectCrimeSceneIntroductionScript::PlayCrimeScene() {
    Mediator().AnalyticsDispatcher(23, AnalyticsTutorialSteps::hog2start);
    Mediator().DisableInputBlocker();
    _economyBar.Hold();
    _game.InitilizeHOGBindings();
    // The results are saved with the step as they show, so that a restart on their screen keeps what they show.
    if (const auto results = _game.ResultsShown()) {
        results->AddOnce(this, [this] { Mediator().SaveStepAsDone(Step()); });
    }
    co_await NextDispatch(_game.End(), *this);
    Mediator().AnalyticsDispatcher(24, AnalyticsTutorialSteps::hog2);
    co_await NextDispatch(*_startMainMenuSignal, *this);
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

Routine SelectCrimeSceneIntroductionScript::PinchInSecondHOG() {
    Mediator().DisableInputBlocker();
    _pauseGameSignal->Dispatch();
    if (DeviceDetectionHelper::IsZoomAvailable()) {
        _game.FreezeNewPickups(true);
        Input().DeactivateButtons();
        _game.SetFailEnabled(false);
        // A game without a script has no item to zoom in on.
        if (const Ref<Pickup> pickup = _game.TakeScriptedPickup(kZoomedItem)) {
            co_await CoachPinch(&Mediator(), &_game, pickup);
        }
    }
    _game.FreezeNewPickups(false);
    Input().RestoreButtons();
    Mediator().NextSubState();
}

Routine SelectCrimeSceneIntroductionScript::FindAllItemLeftAfterZoom() {
    Input().DeactivateButtons();
    _game.FreezeNewPickups(true);
    if (const auto character = Mediator().View().characterImage) {
        Overlay().PlaySpotLight(character->Object());
    }
    const Wait continued = ContinueTapped(Mediator(), {_game.ItemsLeft()});
    Mediator().DisableInputBlocker();
    co_await continued;

    Overlay().HideSpotLight();
    co_await DialogHidden(Mediator());
    HideContinueContainer(Mediator());
    Input().RestoreButtons();
    _game.ReleaseGame();
    _game.FreezeNewPickups(false);
    // The sub-step that started the game still follows it to its end and back to the main menu.
    _resumeGameSignal->Dispatch();
    // The zoom's coaching leaves the room without touches.
    _game.SetTouchesEnabled(true);
}

}  // namespace tarnwick
