#pragma once

#include "di/signal.h"

namespace tarnwick {

struct LaunchOnboardingSignal : Signal<> {};

}  // namespace tarnwick
