#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The steps of the first-time tutorial, in order. Saves store the numbers.
enum class TutorialSteps {
    None,
    HOGSceneIntroduction,
    TabletIntroduction,
    SuspectIntroduction,
    SelectCrimeSceneIntroduction,
    ForensicKitIntroduction,
    ArrestSuspectIntroduction,
    UnlockNewCase,
    EnterCase2,
    Completed
};
TARNWICK_ENUM(TutorialSteps, None, HOGSceneIntroduction, TabletIntroduction, SuspectIntroduction,
              SelectCrimeSceneIntroduction, ForensicKitIntroduction, ArrestSuspectIntroduction, UnlockNewCase,
              EnterCase2, Completed);

}  // namespace tarnwick
