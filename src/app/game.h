#pragma once

namespace tarnwick {

/// Makes the game's types and application-wide bindings known to the running engine.
void PrepareGame();

/// Prepares the game and loads its first scene.
void StartGame();

}  // namespace tarnwick
