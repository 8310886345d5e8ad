/*
 * Two signals without arguments, for pausing the game and resuming it.
 */
#pragma once

#include "di/signal.h"

namespace tarnwick {

struct PauseGameSignal : Signal<> {};
struct ResumeGameSignal : Signal<> {};

}  // namespace tarnwick
