/*
 * Wires the jigsaw game's scene. The start sequence loads the HUD, the results and the puzzle
 * view, initializes the puzzle and loads the ready prompt before the transition in. The puzzle
 * itself starts separately, on SceneReadySignal, and the end steps come from the shared forensic
 * base.
 */
#include "app/forensic_games/jigsaw_puzzle_context.h"

#include "app/forensic_games/forensic_game_context.h"
#include "case/dialogs/cutscene_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "minigames/forensic_games/jigsaw/jigsaw_puzzle.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class JigsawPuzzleContext : public ForensicGameContext {
public:
    using ForensicGameContext::ForensicGameContext;

private:
    void MapBindings() override {
        ForensicGameContext::MapBindings();
        // Bound ahead of the start and ready chains, so that both signals are in the injector
        // before a command can ask for them.
        Injections().BindSingletons<InitializeJigsawPuzzleSignal, StartJigsawPuzzleSignal>();
        Mediations().Bind<JigsawPuzzleView, JigsawPuzzleMediator>();
        // clang-format off
        BindStart<
            DisableCutscenesCommand,
            HideEconomyBarCommand,
            LoadMinigameHUDCommand,
            LoadMinigameResultsCommand,
            LoadJigsawPuzzleViewCommand,
            LoadMinigameCompletionTextCommand,
            InitializeJigsawpuzzleCommand,
            LoadReadyPromptCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
        Commands().Bind<SceneReadySignal>().InSequence().Once().To<StartJigsawpuzzleCommand>();
        // Adds no steps of its own: the empty pack leaves the shared four, from
        // StopMinigameScoringCommand to ShowResultsCommand.
        BindEnd();
    }
};

}  // namespace

void JigsawPuzzleContextView::CreateContext() {
    StartContext<JigsawPuzzleContext>();
}

}  // namespace tarnwick
