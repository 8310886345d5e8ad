#pragma once

#include "di/signal.h"

namespace tarnwick {

/// The zoomed view has moved or scaled; whatever is laid out over the scene follows it.
struct ZoomViewWindowChangedSignal : Signal<> {};

}  // namespace tarnwick
