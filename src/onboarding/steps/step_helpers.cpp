#include "onboarding/steps/step_helpers.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/canvas_group.h"
#include "engine/ui/button.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"

namespace tarnwick {

Wait ForTarget(std::string name, ScreenTarget& found) {
    const double end = Engine::Time().realTime + kTargetWaitSeconds;
    return Until([name = std::move(name), &found, end] {
        found = ScreenTargets::Current().Find(name);
        // A popup kept for later is no target while it is hidden.
        const bool shown = found && (!found.Object || found.Object->IsActiveInHierarchy());
        if (shown) {
            return true;
        }
        found = {};
        if (Engine::Time().realTime < end) {
            return false;
        }
        Log::Error("No screen has shown the tutorial's target \"{}\" within {} seconds", name, kTargetWaitSeconds);
        return true;
    });
}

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

void HeldEconomyBar::Release() {
    for (const auto& [button, interactable] : _buttons) {
        if (button) {
            button->Interactable = interactable;
        }
    }
    _buttons.clear();
}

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

void ShowDialogThenContinue(OnboardingMediator& mediator, const Action& onContinue, std::vector<std::string> args) {
    mediator.Overlay().ShowDialog(
        Action(&mediator, [&mediator, onContinue] { EnableContinueButton(mediator, onContinue); }), std::move(args));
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

Ref<Button> TrackerTask::Button() const {
    return action ? action.Object->GetComponent<tarnwick::Button>() : Ref<tarnwick::Button>();
}

TrackerTask FirstTask() {
    const ScreenTargets& targets = ScreenTargets::Current();
    return {targets.Find("Tracker.FirstTask"), targets.Find("Tracker.FirstTask.Action")};
}

void PointAtTask(OnboardingMediator& mediator, const TrackerTask& task) {
    mediator.Input().DeactivateButtons();
    mediator.Overlay().PlaySpotLight(task.row.Object);
    mediator.Overlay().PlayArrowAnimation(task.action.Object);
    mediator.Overlay().PlayScaleAnimation(task.action.Object);
}

void StopPointing(OnboardingMediator& mediator) {
    mediator.Overlay().HideSpotLight();
    mediator.Overlay().StopArrowAnimation();
    mediator.Overlay().StopScaleAnimation();
}

void ReportMissing(OnboardingMediator& mediator, std::string_view what) {
    Log::Error("The tutorial cannot go on: there is no {} on the screen", what);
    mediator.DisableInputBlocker();
}

}  // namespace tarnwick
