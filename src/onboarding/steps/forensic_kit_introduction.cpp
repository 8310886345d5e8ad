/*
 * Leads the player from the tracker's first task to the forensic kit and through the examination
 * of its first card. Enter only asks the mediator for the next sub-step, and Progress starts the
 * work of the sub-step it is given. Each routine ends by calling NextSubState itself, so the step
 * moves on only when the player has done what was taught. A lesson whose control is missing or
 * goes away leaves the step where it is.
 */
#include "onboarding/steps/second_crime_scene.h"

#include "case/case_enums.h"
#include "case/dialogs/dialog_signals.h"
#include "case/model/game_model.h"
#include "engine/ui/button.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/steps/sub_step_log.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {

// Step 5: the forensic kit.

void ForensicKitIntroductionScript::Enter() {
    Mediator().NextSubState();
}

void ForensicKitIntroductionScript::Progress(ForensicKitIntroductionState subStep) {
    if (subStep == ForensicKitIntroductionState::None) {
        return;
    }
    LogSubStep(Mediator(), "ForensicKitProgress", subStep);
    switch (subStep) {
        case ForensicKitIntroductionState::TaskListForensicKit:
            Mediator().AwaitStartCondition(
                {.ready = StartConditionReady::NewTasksShown,
                 .afterCutscene = FunnelPoint{26, AnalyticsTutorialSteps::menu2}},
                Action(this, [this] {
                    // The points sent run in order: 26 goes with the start condition, 27 with the
                    // tap on the task and 28 with the tap on Examine.
                    Mediator().StartRoutine(TeachFirstTaskThenGoOn(&Mediator(), {27, AnalyticsTutorialSteps::menu2}));
                }));
            break;
        case ForensicKitIntroductionState::ClickOnForensicKitElement:
            Mediator().StartRoutine(ClickOnForensicKitElement());
            break;
        case ForensicKitIntroductionState::ExamineForensicKitElement:
            Mediator().StartRoutine(ExamineForensicClue());
            break;
        case ForensicKitIntroductionState::Complete: Mediator().OnCompletedStep(Step()); break;
        case ForensicKitIntroductionState::None: break;
    }
}

Routine ForensicKitIntroductionScript::ClickOnForensicKitElement() {
    co_await ForSection(&Mediator(), &*_gameModel, MainMenuSectionEnum::ForensicKit);
    // ForSection may have opened input so that the player could reach the section, so it is
    // blocked again until the lesson is ready.
    Mediator().EnableInputBlocker();
    ScreenTarget examine;
    co_await ForTarget("ForensicKit.FirstCard.Examine", examine);
    // The grid places its cards at the end of the frame in which it is filled.
    co_await NextFrame();
    const ScreenTarget card = ScreenTargets::Current().Find("ForensicKit.FirstCard");
    // Without an Examine button the tap stays null, and Teach then reports the card as missing and
    // returns with the flag unset.
    const Lesson lesson{.lit = {card.Object},
                        .tap = examine ? examine.Object->GetComponent<Button>() : nullptr,
                        .what = "card in the forensic kit (ForensicKit.FirstCard)",
                        .dialog = true};
    co_await Teach(&Mediator(), lesson);
    // Teach works on a copy of the lesson, but the copy shares this flag, so the tap is visible
    // here.
    if (*lesson.tapped) {
        Mediator().AnalyticsDispatcher(28, AnalyticsTutorialSteps::menu2);
        Mediator().NextSubState();
    }
}

Routine ForensicKitIntroductionScript::ExamineForensicClue() {
    co_await Seconds(0.3F);
    // Teach leaves input blocked after a tap, and the player needs it to get through the dialog
    // awaited next.
    Mediator().DisableInputBlocker();
    co_await NextDispatch(*_hideDialogViewCompletedSignal, *this);
    Mediator().DisableInputBlocker();
    Mediator().NextSubState();
}

}  // namespace tarnwick
