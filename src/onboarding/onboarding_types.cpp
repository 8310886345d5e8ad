/*
 * Puts the tutorial's view, pinch hint and mask and the store tutorial's view into one registry.
 */
#include "onboarding/onboarding_types.h"

#include "engine/reflect/type_registry.h"
#include "onboarding/onboarding_view.h"
#include "onboarding/store_tutorial.h"

namespace tarnwick {

void RegisterOnboardingTypes(TypeRegistry& types) {
    types.Add<OnboardingView, OnboardingPinchAnimation, OnboardingMask, StoreTutorialView>();
}

}  // namespace tarnwick
