#pragma once

#include "di/signal.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The phases of a new player's first play. Their names are part of the events' names.
enum class AnalyticsTutorialSteps {
    None,
    firststart,
    agegate,
    notificationpopup,
    notificationpopupaccepted,
    notificationpopuprefused,
    playbutton,
    introcutscene,
    hog1start,
    hog1,
    hog1end,
    menu1,
    hog2start,
    hog2,
    hog2end,
    menu2,
    menu2incorrect,
    unlockcase2,
    selectcase2,
    loadcase2
};
TARNWICK_ENUM(AnalyticsTutorialSteps, None, firststart, agegate, notificationpopup, notificationpopupaccepted,
              notificationpopuprefused, playbutton, introcutscene, hog1start, hog1, hog1end, menu1, hog2start, hog2,
              hog2end, menu2, menu2incorrect, unlockcase2, selectcase2, loadcase2);

struct AnalyticsOnboardingSignal : Signal<int, AnalyticsTutorialSteps> {};  // the step's number and its phase
struct AnalyticsOnboardingPlayPressedSignal : Signal<> {};

}  // namespace tarnwick
