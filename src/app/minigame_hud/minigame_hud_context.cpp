/*
 * Starts a context that mediates the HUD, shares the score model with other contexts and runs the
 * HUD's start command once, on SceneReadySignal.
 */
#include "app/minigame_hud/minigame_hud_context.h"

#include "frame/contexts/base_context.h"
#include "minigames/frame/forensic/minigame_hud.h"
#include "minigames/frame/forensic/minigame_score_commands.h"
#include "minigames/frame/play_signals.h"

namespace tarnwick {
namespace {

class MinigameHUDContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<MinigameHUDView, MinigameHUDMediator>();
        Injections().Bind<IMinigameScoreModel>().ToSingleton<MinigameScoreModel>().CrossContext();
        Commands().Bind<SceneReadySignal>().InSequence().Once().To<StartMinigameHUDCommand>();
    }

    void OnRemove() override {
        // Undoes the cross-context binding made in MapBindings, which could otherwise outlast the
        // HUD. It comes before the base's own removal.
        Injections().Unbind<IMinigameScoreModel>();
        BaseContext::OnRemove();
    }
};

}  // namespace

void MinigameHUDContextView::CreateContext() {
    StartContext<MinigameHUDContext>();
}

}  // namespace tarnwick
