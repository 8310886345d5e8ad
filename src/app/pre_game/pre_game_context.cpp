/*
 * Starts the context of the screen before a game, which mediates five views and answers three
 * signals. StartSignal hides the currency views and brings the screen in, ActivateBoosterSignal
 * puts a booster to use, and PreHOGSceneCompleteSignal launches the game. Input is freed at the
 * end of the start and blocked again at the head of the launch.
 */
#include "app/pre_game/pre_game_context.h"

#include "analytics/gameplay_commands.h"
#include "case/lifecycle/case_config_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/boosters/booster_button.h"
#include "economy/boosters/booster_commands.h"
#include "frame/contexts/base_context.h"
#include "investigation/partners/partner_commands.h"
#include "investigation/partners/partner_selector.h"
#include "investigation/tasks/task_button.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/launch/launch_commands.h"
#include "minigames/frame/launch/pre_game_screen.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "signals/economy_signals.h"
#include "social/achievements/achievement_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

namespace {

class PreGameContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    // The launch sequence has no Once, unlike the start, so its signal can launch again after a
    // failing step has led to ReturnToCaseScreenCommand. Boosters are spent before the game's
    // configuration and mode are loaded.
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<PreGameView, PreGameMediator>();
        Mediations().Bind<PartnerSelectorView, PartnerSelectorMediator>();
        Mediations().Bind<BoosterView, BoosterMediator>();
        Mediations().Bind<TaskButtonView, TaskButtonMediator>();
        Mediations().Bind<ActiveBoosterView, ActiveBoosterMediator>();

        // Also bound without Once, so that more than one booster can be activated on the same
        // screen.
        Commands()
            .Bind<ActivateBoosterSignal>()
            .To<AnalyticsRegisterBoosterActivationCommand, ActivateBoosterCommand, AchievementBoosterCommand>();
        // clang-format off
        Commands().Bind<PreHOGSceneCompleteSignal>().InSequence().OnFailure<ReturnToCaseScreenCommand>().To<
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideEconomyBarAndWaitCommand,
            SpendBoostersCommand,
            LoadHiddenObjectGameConfigCommand,
            UpdatePartnerTimerCommand,
            LoadGameModeCommand,
            LoadGameplayCommonAudioCommand,
            LoadGameModeAudioCommand,
            LoadReadyPromptCommand,
            AnalyticsGameStartedCommand>();
        // The currency views are hidden before the transition in, so that the player does not
        // watch them go.
        Commands().Bind<StartSignal>().InSequence().Once().To<
            RemoveEmptyBackButtonListenerCommand,
            HideStarsCurrencyViewCommand,
            HideHardCurrencyViewCommand,
            HideEnergyCurrencyViewCommand,
            HideXpViewCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand>();
        // clang-format on
    }
};

}  // namespace

void PreGameContextView::CreateContext() {
    StartContext<PreGameContext>();
}

}  // namespace tarnwick
