#pragma once

namespace tarnwick {

class BindableTypes;

/// What the results' binding texts name from outside the game itself: the way back to the case screen.
void RegisterGameResultsBindables(BindableTypes& types);

}  // namespace tarnwick
