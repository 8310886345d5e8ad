#pragma once

#include "di/signal.h"
#include "engine/event/ref.h"

namespace tarnwick {

class Pickup;

// The tiles' own signals, each carrying the tile.

/// A tile was pressed while it was not selected.
struct SelectTileSignal : Signal<Ref<Pickup>> {};
/// A selected tile was let go after a drag, or pressed and let go a second time.
struct ReleaseTileSignal : Signal<Ref<Pickup>> {};
/// A tile's swap move has reached its new slot.
struct TilesSwapSuccededSignal : Signal<Ref<Pickup>> {};

}  // namespace tarnwick
