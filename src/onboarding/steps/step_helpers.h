#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/delegate.h"
#include "engine/event/ref.h"

namespace tarnwick {

class Button;
class OnboardingMediator;
class TaskListElementView;

/// The economy bar's buttons, switched off while the player is to stay in a game, and put back as they were.
class HeldEconomyBar {
public:
    void Hold();
    void Release();

private:
    std::vector<std::pair<Ref<Button>, bool>> _buttons;
};

/// A tap anywhere, or on the overlay's continue button, runs `action`.
void EnableContinueButton(OnboardingMediator& mediator, const Action& action);
/// Shows the running sub-step's next dialog, and offers to go on only once it is in: a tap while it still slides
/// in would ask it out before it has arrived.
void ShowDialogThenContinue(OnboardingMediator& mediator, const Action& onContinue, std::vector<std::string> args = {});
/// Takes `action` off both buttons and hides them.
void DisableContinueButton(OnboardingMediator& mediator, const Action& action);
void HideContinueContainer(OnboardingMediator& mediator);

/// The top row of the tracker's task list; empty while the list is not there.
Ref<TaskListElementView> FirstTask();

/// A view that the script needs is not there: the step cannot go on, so the player is at least given input back.
void ReportMissing(OnboardingMediator& mediator, std::string_view what);

}  // namespace tarnwick
