#pragma once

#include <memory>

#include "engine/event/ref.h"
#include "profile/tutorial_steps.h"

namespace tarnwick {

class OnboardingMediator;
class OnboardingStepScript;

/// The script that teaches `step`; null for a step without one.
std::unique_ptr<OnboardingStepScript> CreateStepScript(TutorialSteps step, const Ref<OnboardingMediator>& mediator);

}  // namespace tarnwick
