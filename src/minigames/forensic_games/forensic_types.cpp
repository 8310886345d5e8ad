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
#include "minigames/frame/forensic/minigame_results_context.h"
#include "minigames/frame/forensic/minigame_results_panel.h"

namespace tarnwick {

void RegisterForensicTypes(TypeRegistry& types) {
    types.Add<MinigameHUDContextView, MinigameHUDView>();
    types.Add<MinigameResultsAnimatorEventsDispatcher, MinigameResultsContextView, MinigameResultsView>();
    types.Add<JigsawPuzzleContextView, JigsawPuzzlePickup, JigsawPuzzleView>();
    types.Add<CameraMasking, CleaningVFX, DustingContextView, DustingInputDispatcher, DustingMinigameTextureCheck,
              DustingView, MinigameTutorialPopupView>();
    types.Add<DigPickup, TrashPileContextView, TrashPileView>();
    types.Add<ForensicScannerView>();
}

}  // namespace tarnwick
