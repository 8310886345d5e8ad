#pragma once

#include "engine/event/ref.h"

namespace tarnwick {

class Button;

/// The few controls of other screens' views that the tutorial holds. Those views belong to their own features, so
/// the wiring in `app/` defines these; each does nothing while its view is not there.
namespace held_controls {

/// The running game's hint button.
Ref<Button> HintsButton();
/// Whether the running game points at an item by itself when the player has been idle.
void SetInactivityHintsAllowed(bool allowed);
/// Lets the hint button work while the game is paused for a dialog.
void ResumeHints();
/// Whether the running game's misses cost anything.
void SetPenaltyEnabled(bool enabled);
/// The Play button of the saga map's case info popup.
Ref<Button> CaseInfoPlayButton();
/// Lets the player skip the case dialogs again.
void ShowDialogSkipButton();

}  // namespace held_controls

}  // namespace tarnwick
