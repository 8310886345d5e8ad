/*
 * Starts a context that turns three signals into commands: a completed minigame updates the
 * results model, completed results enable the save buffer and mark the clue, and the main menu
 * signal leads out. The model and the show signal are shared with other contexts, so removal has
 * to withdraw them.
 */
#include "app/minigame_results/minigame_results_context.h"

#include "frame/contexts/base_context.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "minigames/frame/forensic/examination_commands.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_results_commands.h"
#include "minigames/frame/forensic/minigame_results_panel.h"
#include "profile/saving/save_buffer_commands.h"
#include "signals/investigation_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

class MinigameResultsContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<MinigameResultsView, MinigameResultsMediator>();
        Injections().ShareSingletons<MinigameResultsModel, ShowResultsSignal>();
        // clang-format off
        Commands().Bind<MinigameCompletedSignal>().To<UpdateMinigameResultsModelCommand>();
        // Bound without InSequence, unlike the way out below, so nothing here asks the second
        // command to wait for the first.
        Commands().Bind<MinigameResultsCompletedSignal>().To<
            EnableSaveBufferCommand,
            SetCurrentForensicClueCompletedCommand>();
        // Once keeps a repeated signal from starting a second way out.
        Commands().Bind<GoToMainMenuSignal>().InSequence().Once().To<
            TransitionOutCommand,
            RemoveEmptyBackButtonListenerCommand,
            GoToMainMenuCommand>();
        // clang-format on
    }

    void OnRemove() override {
        Injections().Unbind<ShowResultsSignal>();
        Injections().Unbind<MinigameResultsModel>();
        BaseContext::OnRemove();
    }
};

}  // namespace

void MinigameResultsContextView::CreateContext() {
    StartContext<MinigameResultsContext>();
}

}  // namespace tarnwick
