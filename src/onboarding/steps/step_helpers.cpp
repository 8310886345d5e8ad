#include "onboarding/steps/step_helpers.h"

#include "economy/bar/economy_bar.h"
#include "engine/log.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "investigation/tasks/task_list.h"
#include "investigation/tasks/task_row.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"

namespace tarnwick {

void HeldEconomyBar::Hold() {
    const auto bar = FindComponent<EconomyBarView>();
    if (!bar) {
        return;
    }
    for (const Ref<Button>& button : bar->buttons) {
        if (button) {
            _buttons.emplace_back(button, button->Interactable);
            button->Interactable = false;
        }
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
    mediator.ShowDialog(Action(&mediator, [&mediator, onContinue] { EnableContinueButton(mediator, onContinue); }),
                        std::move(args));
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

Ref<TaskListElementView> FirstTask() {
    const auto list = FindComponent<TaskListView>();
    if (!list || !list->taskListLayoutGroup) {
        return {};
    }
    for (const Ref<SceneObject>& row : list->taskListLayoutGroup->Node().Children()) {
        if (const auto task = row->GetComponent<TaskListElementView>()) {
            return task;
        }
    }
    return {};
}

void ReportMissing(OnboardingMediator& mediator, std::string_view what) {
    Log::Error("The tutorial cannot go on: there is no {} on the screen", what);
    mediator.DisableInputBlocker();
}

}  // namespace tarnwick
