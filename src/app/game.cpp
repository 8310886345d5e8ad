#include "app/game.h"

#include "engine/engine.h"

namespace tarnwick {

void StartGame() {
    Engine::Time().targetFrameRate = 30;
}

}  // namespace tarnwick
