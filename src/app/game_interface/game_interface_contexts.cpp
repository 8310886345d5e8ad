/*
 * Wires three contexts alike: the base bindings come first, then the JSON binding texts of the
 * scene's name add to them.
 */
#include "app/game_interface/game_interface_contexts.h"

namespace tarnwick {

void GameHudContext::MapBindings() {
    BaseContext::MapBindings();
    LoadJsonBindings("GameHud");
}

void GameTrayContext::MapBindings() {
    BaseContext::MapBindings();
    LoadJsonBindings("GameTray");
}

void GamePenaltyContext::MapBindings() {
    BaseContext::MapBindings();
    LoadJsonBindings("GamePenalty");
}

}  // namespace tarnwick
