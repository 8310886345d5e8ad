/*
 * Enters the components of the forensic games, their results and their HUD in the type registry,
 * through a single call.
 */
#include "minigames/forensic_games/forensic_types.h"

#include "engine/reflect/type_registry.h"
#include "minigames/forensic_games/dusting/cleaning_vfx.h"
#include "minigames/forensic_games/dusting/dusting_game.h"
#include "minigames/forensic_games/dusting/rubbing.h"
#include "minigames/forensic_games/dusting/tutorial_popup.h"
#include "minigames/forensic_games/forensic_scanner.h"
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"
#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"
#include "minigames/forensic_games/trash_pile.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/forensic/minigame_results_commands.h"
#include "minigames/frame/forensic/minigame_results_panel.h"

namespace tarnwick {

// The list holds views and scene components, while the mediators and commands that work with them
// are not entered here. A type named here needs its full definition, hence the header of each game
// above.
void RegisterForensicTypes(TypeRegistry& types) {
    types.Add<MinigameHUDView>();
    types.Add<MinigameResultsAnimatorEventsDispatcher, MinigameResultsView>();
    types.Add<JigsawPuzzlePickup, JigsawPuzzleView>();
    types.Add<CameraMasking, CleaningVFX, DustingInputDispatcher, DustingMinigameTextureCheck, DustingView,
              MinigameTutorialPopupView>();
    types.Add<DigPickup, TrashPileView>();
    types.Add<ForensicScannerView>();
}

}  // namespace tarnwick
