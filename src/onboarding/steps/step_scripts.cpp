#include "onboarding/steps/step_scripts.h"

#include "onboarding/onboarding_step_script.h"

namespace tarnwick {

std::unique_ptr<OnboardingStepScript> CreateStepScript(TutorialSteps /*step*/,
                                                       const Ref<OnboardingMediator>& /*mediator*/) {
    return nullptr;
}

}  // namespace tarnwick
