/*
 * Fills two registries from lists of types, and runs no game code itself. Views that a template
 * holds and a mediator serves, such as TSHintsView, stand in both registries, because being named
 * by a scene and being named by a binding are looked up apart.
 */
#include "minigames/tiles_swap/tiles_swap_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "minigames/frame/play_model.h"
#include "minigames/tiles_swap/tiles_swap_board.h"
#include "minigames/tiles_swap/tiles_swap_pickup.h"
#include "minigames/tiles_swap/tiles_swap_signals.h"
#include "minigames/tiles_swap/tiles_swap_view.h"
#include "minigames/tiles_swap/ts_hints.h"
#include "minigames/tiles_swap/ts_play_model.h"
#include "minigames/tiles_swap/ts_ready_prompt.h"

namespace tarnwick {

void RegisterTilesSwapTypes(TypeRegistry& types) {
    types.Add<ReadyPromptTSView, TSTrayProgressView, TSHintsView, TSHintAnimation, TSInactivityView,
              UITilesSwapPickup>();
}

void RegisterTilesSwapBindables(BindableTypes& types) {
    // Entered together with its interface, because the board and hint mediators inject IPlayModel
    // and do not name the concrete model.
    types.AddImplementation<TSPlayModel, IPlayModel>();
    types.Add<SelectTileSignal, ReleaseTileSignal, TilesSwapSuccededSignal>();
    types.Add<TilesSwapView, TilesSwapMediator, LoadTSViewCommand, TSPreparePlayModelCommand, TSProcessValidSwapCommand,
              StartTilesSwapCommand>();
    types.Add<ReadyPromptTSView, ReadyPromptTSMediator, LoadTSReadyPromptCommand, TSTrayProgressView,
              TSTrayProgressMediator, LoadTSTrayProgressCommand>();
    types.Add<TSHintsView, TSHintsMediator, LoadTSUserHintAnimationCommand, PlayInactivityTSHintAnimationCommand>();
    types.Add<TSInactivityView, TSInactivityMediator, LoadTSHintInactivityCommand>();
}

}  // namespace tarnwick
