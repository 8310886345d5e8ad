#include "app/game.h"

#include "app/game_types.h"
#include "engine/engine.h"

namespace tarnwick {

void StartGame() {
    RegisterGameTypes();
    Engine::Time().targetFrameRate = 30;
}

}  // namespace tarnwick
