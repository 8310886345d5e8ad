/*
 * Building blocks for the tutorial's steps: waits for targets, sections, dialogs and taps, and the
 * routines Teach and Tell made from them. Overlay and button calls report back through callbacks,
 * which set a shared flag that an Until polls, so a routine can simply await them. Teach is the
 * centre: it turns the buttons off, points at one control, lets only that one work and cleans up
 * after the tap. Blocking and unblocking input is part of each routine's contract, as the caller
 * takes over the state it leaves.
 */
#include "onboarding/steps/step_helpers.h"

#include "case/model/game_model.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/button.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"

namespace tarnwick {

// Polls until the named target shows or the time runs out, counted from this call and in real
// time. Running out also ends the wait, with `found` empty, so callers must check it. The wait
// writes through the reference, so `found` has to outlive it.
Wait ForTarget(std::string name, ScreenTarget& found) {
    const double end = Engine::Time().realTime + kTargetWaitSeconds;
    return Until([name = std::move(name), &found, end] {
        found = ScreenTargets::Current().Find(name);
        // A popup kept for later is no target while it is hidden.
        const bool shown = found && (!found.Object || found.Object->IsActiveInHierarchy());
        if (shown) {
            return true;
        }
        // Clears a target that exists but is hidden, so that a timeout can't hand it to the
        // caller.
        found = {};
        if (Engine::Time().realTime < end) {
            return false;
        }
        Log::Error("No screen has shown the tutorial's target \"{}\" within {} seconds", name, kTargetWaitSeconds);
        return true;
    });
}

// Returns at once, with the input blocker untouched, when the section is already open. Otherwise
// it unblocks input so that the player can go there, and a caller that needs it blocked must block
// it again.
Routine ForSection(OnboardingMediator* mediator, const GameModel* game, MainMenuSectionEnum section) {
    if (game->ActiveMainMenuSection() == section) {
        co_return;
    }
    mediator->DisableInputBlocker();
    co_await Until([game, section] { return game->ActiveMainMenuSection() == section; });
}

// Pair each Hold with a Release before the next one: a second Hold would record the buttons as
// already off, and that is the state Release would end on.
void HeldEconomyBar::Hold() {
    const ScreenTarget bar = ScreenTargets::Current().Find("EconomyBar");
    if (!bar) {
        return;
    }
    // Those that show, as a player sees them.
    for (const Ref<Button>& button : bar.Object->GetComponentsInChildren<Button>()) {
        _buttons.emplace_back(button, button->Interactable);
        button->Interactable = false;
    }
}

// Gives each button its recorded state, so one that was off before Hold stays off. Buttons
// destroyed meanwhile are skipped, and a repeated call finds an empty list and does nothing.
void HeldEconomyBar::Release() {
    for (const auto& [button, interactable] : _buttons) {
        if (button) {
            button->Interactable = interactable;
        }
    }
    _buttons.clear();
}

// Both continue buttons get the same action, and DisableContinueButton needs that action again to
// take it off them.
void EnableContinueButton(OnboardingMediator& mediator, const Action& action) {
    OnboardingView& view = mediator.View();
    for (const Ref<Button>& button : {view.continueButton, view.fullScreenContinueButton}) {
        if (button) {
            button->OnClick.Add(action);
            button->Interactable = true;
        }
    }
    if (view.continueContainer) {
        view.continueContainer->SetActive(true);
    }
    if (view.canvasFullScreenButton) {
        view.canvasFullScreenButton->IgnoreParentGroups = true;
    }
}

// The continue buttons come on only from the dialog's own callback, so a tap can't continue before
// it has run.
void ShowDialogThenContinue(OnboardingMediator& mediator, const Action& onContinue, std::vector<std::string> args) {
    mediator.Overlay().ShowDialog(
        Action(&mediator, [&mediator, onContinue] { EnableContinueButton(mediator, onContinue); }), std::move(args));
}

// The dialog starts with this call and not with the co_await, so a caller may do other work in
// between. The flag is shared because the callback and the wait both outlive this function.
Wait DialogShown(OnboardingMediator& mediator, std::vector<std::string> args) {
    const auto shown = std::make_shared<bool>(false);
    mediator.Overlay().ShowDialog(Action(&mediator, [shown] { *shown = true; }), std::move(args));
    return Until([shown] { return *shown; });
}

Wait SpotLightHidden(OnboardingMediator& mediator) {
    const auto hidden = std::make_shared<bool>(false);
    mediator.Overlay().HideSpotLight(Action(&mediator, [hidden] { *hidden = true; }));
    return Until([hidden] { return *hidden; });
}

Wait DialogHidden(OnboardingMediator& mediator) {
    const auto hidden = std::make_shared<bool>(false);
    mediator.Overlay().HideDialog(Action(&mediator, [hidden] { *hidden = true; }));
    return Until([hidden] { return *hidden; });
}

Wait ContinueTapped(OnboardingMediator& mediator, std::vector<std::string> args) {
    const auto tapped = std::make_shared<bool>(false);
    // The action must name itself to be removed from the buttons. It holds itself only weakly,
    // since a strong pointer would be a cycle that is never freed; the wait returned below keeps
    // it alive.
    const auto offer = std::make_shared<Action>();
    *offer = Action(&mediator, [&mediator, tapped, offered = std::weak_ptr<Action>(offer)] {
        *tapped = true;
        if (const auto action = offered.lock()) {
            DisableContinueButton(mediator, *action);
        }
    });
    ShowDialogThenContinue(mediator, *offer, std::move(args));
    return Until([tapped, offer] { return *tapped; });
}

void DisableContinueButton(OnboardingMediator& mediator, const Action& action) {
    OnboardingView& view = mediator.View();
    for (const Ref<Button>& button : {view.continueButton, view.fullScreenContinueButton}) {
        if (button) {
            button->OnClick.Remove(action);
            button->Interactable = false;
        }
    }
    HideContinueContainer(mediator);
    if (view.canvasFullScreenButton) {
        view.canvasFullScreenButton->IgnoreParentGroups = false;
    }
}

void HideContinueContainer(OnboardingMediator& mediator) {
    if (const auto container = mediator.View().continueContainer) {
        container->SetActive(false);
    }
}

// Gives an empty reference when the task has no action on the screen, which Teach treats as a
// missing control.
Ref<Button> TrackerTask::Button() const {
    return action ? action.Object->GetComponent<tarnwick::Button>() : Ref<tarnwick::Button>();
}

TrackerTask FirstTask() {
    const ScreenTargets& targets = ScreenTargets::Current();
    return {targets.Find("Tracker.FirstTask"), targets.Find("Tracker.FirstTask.Action")};
}

void StopPointing(OnboardingMediator& mediator) {
    mediator.Overlay().HideSpotLight();
    mediator.Overlay().StopArrowAnimation();
    mediator.Overlay().StopScaleAnimation();
}

// Fills in what to light, what to tap and the name for the log, replacing the caller's values; the
// rest of the lesson, such as its dialog, is kept. The caller reads the result from the shared
// `tapped` flag.
Routine TeachFirstTask(OnboardingMediator* mediator, Lesson lesson) {
    mediator->EnableInputBlocker();
    ScreenTarget row;
    co_await ForTarget("Tracker.FirstTask", row);
    // The row's button is registered with it, in the same frame.
    co_await NextFrame();
    const TrackerTask task = FirstTask();
    lesson.lit = {task.row.Object};
    lesson.tap = task.Button();
    lesson.what = "task on the tracker (Tracker.FirstTask)";
    co_await Teach(mediator, std::move(lesson));
}

Routine TeachFirstTaskThenGoOn(OnboardingMediator* mediator, FunnelPoint tapped) {
    const Lesson lesson;
    co_await TeachFirstTask(mediator, lesson);
    if (*lesson.tapped) {
        mediator->AnalyticsDispatcher(tapped.index, tapped.step);
        mediator->NextSubState();
    }
}

// Ends in one of two states. After a tap, `tapped` is true and input is left blocked, for the
// caller to open. If the control is missing or goes away, `tapped` stays false, an error is logged
// and input is open. The lesson is taken by value because it must last across the waits.
Routine Teach(OnboardingMediator* mediator, Lesson lesson) {
    if (!lesson.tap) {
        ReportMissing(*mediator, lesson.what);
        co_return;
    }
    mediator->EnableInputBlocker();
    // Turns the buttons off before the lesson; the taught one alone is turned on again below, once
    // any dialog has shown.
    mediator->Input().DeactivateButtons();
    const Ref<SceneObject> control = lesson.tap->Object();
    mediator->Overlay().PlaySpotLight(lesson.lit.empty() ? std::vector{control} : lesson.lit);
    if (!lesson.alsoLit.empty()) {
        mediator->Overlay().SecondSpotlight(lesson.alsoLit);
    }
    mediator->Overlay().PlayArrowAnimation(lesson.pointAt ? lesson.pointAt : control);
    if (lesson.pulse) {
        mediator->Overlay().PlayScaleAnimation(control);
    }
    const auto done = [mediator](const std::shared_ptr<bool>& flag) {
        return Action(mediator, [flag] { *flag = true; });
    };
    if (lesson.dialog) {
        const auto shown = std::make_shared<bool>(false);
        mediator->Overlay().ShowDialog(done(shown), lesson.dialogArgs);
        // Also ends when the control is destroyed, as its screen may close while the dialog is
        // still coming in.
        co_await Until([shown, tap = lesson.tap] { return *shown || !tap; });
    }
    const std::shared_ptr<bool> tapped = lesson.tapped;
    if (lesson.tap) {
        lesson.tap->OnClick.AddOnce(done(tapped));
        lesson.tap->Interactable = true;
        mediator->DisableInputBlocker();
        // A destroyed button can't be tapped, so its loss ends the wait too and leaves `tapped`
        // false.
        co_await Until([tapped, tap = lesson.tap] { return *tapped || !tap; });
    }
    mediator->EnableInputBlocker();
    StopPointing(*mediator);
    if (!lesson.alsoLit.empty()) {
        mediator->Overlay().HideSecondSpotLight();
    }
    if (lesson.dialog) {
        const auto hidden = std::make_shared<bool>(false);
        mediator->Overlay().HideDialog(done(hidden));
        co_await Until([hidden] { return *hidden; });
    }
    // Comes after the dialog has gone, so the other buttons stay off until the lesson has left the
    // screen.
    mediator->Input().RestoreButtons();
    if (!*tapped) {
        Log::Error("The tutorial's {} went before the player tapped it", lesson.what);
        // Undoes the block set after the wait, so that a lost control doesn't leave the player
        // without input.
        mediator->DisableInputBlocker();
    }
}

// Shows a dialog with nothing to tap but continue, and optionally lights objects meanwhile. It
// opens input for itself and returns with input blocked, once the dialog has hidden.
Routine Tell(OnboardingMediator* mediator, std::vector<Ref<SceneObject>> lit, std::vector<std::string> dialogArgs) {
    mediator->DisableInputBlocker();
    if (!lit.empty()) {
        mediator->Overlay().PlaySpotLight(std::move(lit));
    }
    const auto tapped = std::make_shared<bool>(false);
    // Kept in a variable because the same action is added to the continue buttons and later
    // removed from them.
    const Action onContinue(mediator, [tapped] { *tapped = true; });
    ShowDialogThenContinue(*mediator, onContinue, std::move(dialogArgs));
    co_await Until([tapped] { return *tapped; });
    mediator->EnableInputBlocker();
    DisableContinueButton(*mediator, onContinue);
    mediator->Overlay().HideSpotLight();
    const auto hidden = std::make_shared<bool>(false);
    mediator->Overlay().HideDialog(Action(mediator, [hidden] { *hidden = true; }));
    co_await Until([hidden] { return *hidden; });
}

// Opens input as well as logging, so the player can still use the screen although the lesson has
// stopped.
void ReportMissing(OnboardingMediator& mediator, std::string_view what) {
    Log::Error("The tutorial cannot go on: there is no {} on the screen", what);
    mediator.DisableInputBlocker();
}

}  // namespace tarnwick
