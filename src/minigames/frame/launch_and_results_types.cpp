/*
 * Registers what surrounds a game in two separate lists. The TypeRegistry receives the view and
 * element classes, while the BindableTypes receive signals, commands, models, and views with their
 * mediators. Neither function keeps any state; each just adds to the registry it is given.
 */
#include "minigames/frame/launch_and_results_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "frame/contexts/base_context.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/launch/launch_commands.h"
#include "minigames/frame/launch/pre_game_screen.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/ready_prompt/beat_the_clock_introduction.h"
#include "minigames/frame/ready_prompt/countdown_prompts.h"
#include "minigames/frame/ready_prompt/ready_prompt.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "minigames/frame/results/results_commands.h"
#include "minigames/frame/results/results_screen.h"
#include "minigames/frame/results/results_stars.h"
#include "minigames/frame/results/results_trails.h"

namespace tarnwick {

// This list and the bindables are not mirror images. GameResultsStar, GameResultsVFXView and
// GameResultsAnimationView, for example, stand only here, so a new view needs a decision for each
// list.
void RegisterLaunchAndResultsTypes(TypeRegistry& types) {
    types.Add<PreGameView>();
    types.Add<ReadyPromptView, ReadyPromptTipView, ReadyPromptHOGView, ReadyPromptMinigameView,
              BTCGameIntroductionView>();
    types.Add<GameResultsView, GameResultsAnimationView, GameResultsVFXView, GameResultsElementText,
              GameResultsElementStars, GameResultsStar, ResultsTrailParticleAnimationView,
              ResultsTrailParticleAnimationContainerView>();
}

// StartSignal and UnloadGameplayAssetsCommand are also added by RegisterMinigameFrameBindables.
// Removing one from either function therefore does not remove it from the other.
void RegisterLaunchAndResultsBindables(BindableTypes& types) {
    types.Add<StartSignal, LoadBackgroundViewCommand, ReturnToCaseScreenCommand>();

    // Views and mediators are added in pairs, each mediator right after its view.
    types.Add<ReadyPromptView, ReadyPromptMediator, ReadyPromptTipView, ReadyPromptTipMediator, ReadyPromptHOGView,
              ReadyPromptHOGMediator, ReadyPromptMinigameView, ReadyPromptMinigameMediator>();
    types.Add<ReadyPromptAnimationCompletedSignal, LoadHOGReadyPromptCommand, LoadMinigameReadyPromptCommand,
              BTCGameIntroductionPopupCommand, UnloadReadyPromptCommand>();

    // The concrete class comes first and the interface it stands for second.
    types.AddImplementation<GameResultsModel, IGameResultsModel>();
    types.Add<ShowGameResultsSignal, LoadGameResultsCommand, CompleteCrimeSceneCommand, UpdateResultsModelCommand,
              ShowGameResultsCommand>();
    types.Add<GameResultsView, GameResultsMediator, GameResultsElementText, GameResultsElementTextMediator,
              GameResultsElementStars, GameResultsElementStarMediator>();
    // Unlike the HUD's trails, whose containers have no mediator in the frame's list, a results
    // trail container is listed with one of its own.
    types.Add<ResultsTrailParticleAnimationView, ResultsTrailParticleAnimationMediator,
              ResultsTrailParticleAnimationContainerView, ResultsTrailParticleAnimationContainerMediator,
              TriggerResultsTrailParticleAnimationSignal, StopResultsTrailParticleAnimationSignal,
              ResultsTrailParticleAnimationCompleted>();
    types.Add<UnloadGameplayAssetsCommand>();
}

}  // namespace tarnwick
