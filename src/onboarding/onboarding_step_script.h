#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "di/inject.h"
#include "engine/event/ref.h"
#include "onboarding/tutorial_sub_steps.h"
#include "profile/tutorial_steps.h"

namespace tarnwick {

class InputHold;
class OnboardingMediator;
class TutorialOverlay;

/// The script of one tutorial step: what each of its sub-steps shows, and which action of the player ends it.
///
/// The mediator makes one for each step it enters, injects it from the tutorial's context and keeps it until the
/// tutorial goes. A script ends each sub-step with `Mediator().NextSubState()`, and its `Complete` sub-step with
/// `Mediator().OnCompletedStep(Step())`. Its listeners end with it.
class OnboardingStepScript : public Injectable {
public:
    explicit OnboardingStepScript(const Ref<OnboardingMediator>& mediator) : _mediator(mediator) {}

    virtual TutorialSteps Step() const = 0;
    /// The step's entry: waits for what the step needs, then runs its first sub-step with `NextSubState()`.
    virtual void Enter() = 0;
    /// The number of the sub-step that the configuration names; 0, nothing to do, for an unknown name.
    virtual int SubStepOf(std::string_view name) const = 0;
    /// Runs one sub-step, given by number.
    virtual void Progress(int subStep) = 0;
    /// The tutorial is going: undo what the script has changed outside the overlay.
    virtual void OnRemove() {}

protected:
    OnboardingMediator& Mediator() const { return *_mediator; }
    TutorialOverlay& Overlay() const;
    InputHold& Input() const;

private:
    Ref<OnboardingMediator> _mediator;
};

/// A step script whose sub-steps are the members of `SubStep`, matched by exact name.
template <NamedEnum SubStep>
class StepScriptOf : public OnboardingStepScript {
public:
    using OnboardingStepScript::OnboardingStepScript;

    int SubStepOf(std::string_view name) const final { return static_cast<int>(SubStepNamed<SubStep>(name)); }
    void Progress(int subStep) final { Progress(static_cast<SubStep>(subStep)); }

protected:
    virtual void Progress(SubStep subStep) = 0;
};

/// Makes the steps' scripts in place of the game's own, where it is bound: a test's scripted player.
struct OnboardingStepScripts {
    std::function<std::unique_ptr<OnboardingStepScript>(TutorialSteps, const Ref<OnboardingMediator>&)> Create;
};

}  // namespace tarnwick
