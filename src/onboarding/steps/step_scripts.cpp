/*
 * Turns a tutorial step into a newly made script object that runs it. Callers see only the common
 * script base, so the headers of the single steps are needed here alone. Each call makes a fresh
 * script that the caller owns, and the mediator reference is handed on to it.
 */
#include "onboarding/steps/step_scripts.h"

#include "onboarding/steps/accusation.h"
#include "onboarding/steps/first_crime_scene.h"
#include "onboarding/steps/new_case.h"
#include "onboarding/steps/second_crime_scene.h"
#include "onboarding/steps/tablet_and_suspect.h"

namespace tarnwick {

std::unique_ptr<OnboardingStepScript> CreateStepScript(TutorialSteps step, const Ref<OnboardingMediator>& mediator) {
    switch (step) {
        case TutorialSteps::HOGSceneIntroduction: return std::make_unique<FirstCrimeSceneScript>(mediator);
        case TutorialSteps::TabletIntroduction: return std::make_unique<TabletIntroductionScript>(mediator);
        case TutorialSteps::SuspectIntroduction: return std::make_unique<SuspectIntroductionScript>(mediator);
        case TutorialSteps::SelectCrimeSceneIntroduction:
            return std::make_unique<SelectCrimeSceneIntroductionScript>(mediator);
        case TutorialSteps::ForensicKitIntroduction: return std::make_unique<ForensicKitIntroductionScript>(mediator);
        case TutorialSteps::ArrestSuspectIntroduction:
            return std::make_unique<ArrestSuspectIntroductionScript>(mediator);
        case TutorialSteps::UnlockNewCase: return std::make_unique<UnlockNewCaseScript>(mediator);
        case TutorialSteps::EnterCase2: return std::make_unique<EnterCase2Script>(mediator);
        // Both are named rather than left to a `default`, so a compiler that checks enum switches
        // can point out a step added later without a case. They fall out to the null return.
        case TutorialSteps::None:
        case TutorialSteps::Completed: break;
    }
    return nullptr;
}

}  // namespace tarnwick
