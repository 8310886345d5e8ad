/*
 * Fetches the overlay and input through the mediator, whose full type the header does not include.
 */
#include "onboarding/onboarding_step_script.h"

#include "onboarding/onboarding_mediator.h"

namespace tarnwick {

TutorialOverlay& OnboardingStepScript::Overlay() const {
    return _mediator->Overlay();
}

InputHold& OnboardingStepScript::Input() const {
    return _mediator->Input();
}

}  // namespace tarnwick
