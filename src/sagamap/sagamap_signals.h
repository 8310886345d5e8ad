#pragma once

#include "case/case_signals.h"
#include "di/signal.h"

namespace tarnwick {

struct UnlockSagaMapCaseNodeSignal : Signal<CaseUnlockPayload> {};

}  // namespace tarnwick
