#pragma once

#include "di/signal.h"

namespace tarnwick {

struct FacebookConfigureLandingLoginSignal : Signal<> {};

}  // namespace tarnwick
