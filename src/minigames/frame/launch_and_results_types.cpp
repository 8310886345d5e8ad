#include "minigames/frame/launch_and_results_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "frame/contexts/base_context.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "investigation/crime_scenes/crime_scene_commands.h"
#include "investigation/investigation_signals.h"
#include "investigation/laboratory/process_ready_clues_command.h"
#include "investigation/partners/partner_commands.h"
#include "investigation/partners/partner_entry.h"
#include "investigation/partners/partner_selector.h"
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
#include "profile/saving/save_buffer_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

void RegisterLaunchAndResultsTypes(TypeRegistry& types) {
    types.Add<PreGameContextView, PreGameView, PartnerSelectorView, PartnerSelectorElementView,
              InvestigationPartnerDatabase>();
    types.Add<ReadyPromptContextView, ReadyPromptView, ReadyPromptHOGView, ReadyPromptMinigameView,
              BTCGameInstructionPopupContextView, BTCGameIntroductionView>();
    types.Add<GameResultsContextView, GameResultsView, GameResultsAnimationView, GameResultsVFXView,
              GameResultsElementText, GameResultsElementStars, GameResultsStar, ResultsTrailParticleAnimationView,
              ResultsTrailParticleAnimationContainerView>();
}

void RegisterLaunchAndResultsBindables(BindableTypes& types) {
    types.Add<StartSignal, LoadBackgroundViewCommand, ReturnToCaseScreenCommand>();

    types.Add<ReadyPromptView, ReadyPromptMediator, ReadyPromptHOGView, ReadyPromptHOGMediator, ReadyPromptMinigameView,
              ReadyPromptMinigameMediator>();
    types.Add<ReadyPromptAnimationCompletedSignal, LoadHOGReadyPromptCommand, LoadMinigameReadyPromptCommand,
              BTCGameIntroductionPopupCommand, UnloadReadyPromptCommand>();

    types.AddImplementation<GameResultsModel, IGameResultsModel>();
    types.Add<ShowGameResultsSignal, LoadGameResultsCommand, CompleteCrimeSceneCommand, UpdateResultsModelCommand,
              SetFoundCluesStateCommand, ProcessReadyCluesCommand, RequestSaveCommand, ShowGameResultsCommand>();
    types.Add<GameResultsView, GameResultsMediator, GameResultsElementText, GameResultsElementTextMediator,
              GameResultsElementStars, GameResultsElementStarMediator>();
    types.Add<ResultsTrailParticleAnimationView, ResultsTrailParticleAnimationMediator,
              ResultsTrailParticleAnimationContainerView, ResultsTrailParticleAnimationContainerMediator,
              TriggerResultsTrailParticleAnimationSignal, StopResultsTrailParticleAnimationSignal,
              ResultsTrailParticleAnimationCompleted>();
    types.Add<GoToMainMenuSignal, EnableGlobalInputBlockingCommand, TransitionOutCommand, DisableMultitouchCommand,
              UnloadGameplayAssetsCommand, GoToMainMenuCommand>();
}

}  // namespace tarnwick
