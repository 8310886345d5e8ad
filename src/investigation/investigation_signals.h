/*
 * Declares one signal without arguments, so listeners learn only that it fired.
 */
#pragma once

#include "di/signal.h"

namespace tarnwick {

struct HideTrackerSignal : Signal<> {};

}  // namespace tarnwick
