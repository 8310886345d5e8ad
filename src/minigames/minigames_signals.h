#pragma once

#include "di/signal.h"

namespace tarnwick {

struct EnterPreGameSignal : Signal<> {};
struct ExitPreGameSignal : Signal<> {};

}  // namespace tarnwick
