#pragma once

namespace tarnwick {

/// Starts the game in the running engine: registers its types and loads its first scene.
void StartGame();

}  // namespace tarnwick
