/*
 * Wires the trash pile scene: its root view starts a context that adds one view with its mediator,
 * and a list of start commands, to what the forensic base binds. The list goes from loading the
 * HUD, results, clue and prompt to the transition in, and unblocks global input as its last entry.
 */
#include "app/forensic_games/trash_pile_context.h"

#include "app/forensic_games/forensic_game_context.h"
#include "case/dialogs/cutscene_commands.h"
#include "minigames/forensic_games/trash_pile.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class TrashPileContext : public ForensicGameContext {
public:
    using ForensicGameContext::ForensicGameContext;

private:
    void MapBindings() override {
        // The base's bindings go in first, so that the scene's own are added on top of them.
        ForensicGameContext::MapBindings();
        Mediations().Bind<TrashPileView, TrashPileMediator>();
        // clang-format off
        BindStart<
            DisableCutscenesCommand,
            LoadMinigameHUDCommand,
            LoadMinigameResultsCommand,
            LoadBuriedClueCommand,
            LoadMinigameCompletionTextCommand,
            LoadReadyPromptCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
        BindEnd();
    }
};

}  // namespace

void TrashPileContextView::CreateContext() {
    StartContext<TrashPileContext>();
}

}  // namespace tarnwick
