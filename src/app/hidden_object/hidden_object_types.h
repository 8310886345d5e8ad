#pragma once

namespace tarnwick {

class BindableTypes;

/// What the hidden-object binding texts name from outside the game itself: zoom, input, transitions, energy, the
/// clues found and saving.
void RegisterHiddenObjectSceneBindables(BindableTypes& types);

}  // namespace tarnwick
