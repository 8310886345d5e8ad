#pragma once

#include "di/signal.h"

namespace tarnwick {

/// A table was loaded or unloaded, so texts on screen should be looked up again.
struct LocalizationUpdatedSignal : Signal<> {};

}  // namespace tarnwick
