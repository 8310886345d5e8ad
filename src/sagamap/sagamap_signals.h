#pragma once

#include "case/case_signals.h"
#include "di/signal.h"

namespace tarnwick {

/// Loads the player again, and builds the map anew from that profile.
struct ReloadSagaMapSignal : Signal<> {};

struct UnlockSagaMapCaseNodeSignal : Signal<CaseUnlockPayload> {};

}  // namespace tarnwick
