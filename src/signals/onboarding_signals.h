#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

struct LaunchOnboardingSignal : Signal<> {};
struct StartCaseOnboardingSignal : Signal<std::string> {};  // the tutorial's case id
/// Begins the tutorial for a player who has completed no step of it.
struct OnboardingBeginSignal : Signal<> {};

}  // namespace tarnwick
