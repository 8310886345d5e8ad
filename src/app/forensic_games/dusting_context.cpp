/*
 * Wires the dusting game's scene on top of the shared forensic base. MapBindings binds the view,
 * the model and the game's signals, then hands the base its start steps and one extra end step,
 * the result music, which follows ShowResultsCommand. Last, it injects the scene components that
 * take part in the game.
 */
#include "app/forensic_games/dusting_context.h"

#include "app/forensic_games/forensic_game_context.h"
#include "case/dialogs/cutscene_commands.h"
#include "minigames/forensic_games/dusting/dusting_game.h"
#include "minigames/forensic_games/dusting/rubbing.h"
#include "minigames/forensic_games/dusting/tutorial_popup.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/game_mode_commands.h"
#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class DustingContext : public ForensicGameContext {
public:
    using ForensicGameContext::ForensicGameContext;

private:
    void MapBindings() override {
        ForensicGameContext::MapBindings();
        Mediations().Bind<DustingView, DustingMediator>();
        // Singletons, so that the mediator, the commands and the components injected below share
        // one model and one object for each signal.
        Injections()
            .BindSingletons<
                DustingModel,
                DustingStateChangedSignal,
                CoverTextureClearedSignal,
                DustingMaskChangedSignal,
                DustingPointerPositionChangedSignal>();
        // The popup comes late: it frees input when it has opened, and must not outlast a start that fails.
        // clang-format off
        BindStart<
            DisableCutscenesCommand,
            PlayMinigameMusicCommand,
            LoadDustingCommonAudioCommand,
            PreloadDustingAssetsCommand,
            InitializeDustingModelCommand,
            LoadMinigameHUDCommand,
            LoadMinigameResultsCommand,
            LoadMinigameCompletionTextCommand,
            LoadMinigameTutorialPopupCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
        BindEnd<PlayResultMusicCommand>();

        // These three components have no mediator binding here, so they are injected by hand,
        // after the singletons have been bound. Each must exist beneath the view, because the
        // pointer found is dereferenced at once.
        Injections().InjectInto(*View()->GetComponentInChildren<CameraMasking>());
        Injections().InjectInto(*View()->GetComponentInChildren<DustingMinigameTextureCheck>());
        Injections().InjectInto(*View()->GetComponentInChildren<DustingInputDispatcher>());
    }
};

}  // namespace

void DustingContextView::CreateContext() {
    StartContext<DustingContext>();
}

}  // namespace tarnwick
