/*
 * Registers the parts that surround a running game: loading, taps, score, hints, HUD, tray and
 * penalty. One function gives the view and component classes to the TypeRegistry; the other gives
 * the BindableTypes the signals, commands, models and mediators that make them work. Parts in
 * different groups meet through signals, so a group is not self-contained just because it is
 * listed together.
 */
#include "minigames/frame/minigame_frame_types.h"

#include "di/bindable_types.h"
#include "engine/reflect/type_registry.h"
#include "frame/contexts/base_context.h"
#include "minigames/frame/feedback/feedback_commands.h"
#include "minigames/frame/feedback/input_feedback.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/hints/hint_commands.h"
#include "minigames/frame/hints/hint_effects.h"
#include "minigames/frame/hints/hint_signals.h"
#include "minigames/frame/hints/hints_view.h"
#include "minigames/frame/hud/abilities.h"
#include "minigames/frame/hud/game_hud.h"
#include "minigames/frame/hud/hud_signals.h"
#include "minigames/frame/interface_scenes.h"
#include "minigames/frame/penalty/penalty_model.h"
#include "minigames/frame/penalty/penalty_view.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/prepare_scene_commands.h"
#include "minigames/frame/score/score_commands.h"
#include "minigames/frame/score/score_model.h"
#include "minigames/frame/score/score_view.h"
#include "minigames/frame/tray/game_tray.h"
#include "ui_kit/zoom/zoom_signals.h"

namespace tarnwick {

// A class added here is not thereby bindable. Ability, UIAbility, HintBar and
// PoolableHintsParticleAnimation appear in this list and not in the one below.
void RegisterMinigameFrameTypes(TypeRegistry& types) {
    // GameHudAnimationContainerView needs no mediator: GameHudAnimationView inherits the list of
    // its containers and calls them directly.
    types.Add<GameHudView, GameHudAnimationView, GameHudAnimationContainerView, HOGScoreView, UIAbility, Ability>();
    types.Add<HintsView, HintBar, PoolableHintsParticleAnimation>();
    types.Add<GameTrayView, GameSceneInputFeedbackView>();
    types.Add<GamePenaltyView>();
}

// Groups depend on one another. The penalty mediator listens to PickupTouchSucceededSignal and
// PickupTouchFailedSignal from the taps and to EndSignal from the loading group, and the HUD
// mediator injects EndSignal too, so dropping a signal from one group can affect another.
void RegisterMinigameFrameBindables(BindableTypes& types) {
    // Loading and starting.
    types.Add<StartSignal, SceneReadySignal, EndSignal, PreloadGameplayAssetsCommand, UnloadGameplayAssetsCommand,
              LoadSceneConfigOverrideCommand, LoadGameHudCommand, LoadGameTrayCommand, LoadGamePenaltyCommand,
              PlayMinigameMusicCommand>();

    // Taps and their feedback.
    types.Add<PickupTouchSucceededSignal, PickupTouchFailedSignal, CollectPickupSignal, PickupCollectedSignal,
              ReleasePooledInputFeedbackSignal, CreateGameSceneInputFeedbackPoolCommand,
              ReleaseGameSceneInputFeedbackPoolCommand, ReleasePooledInputFeedbackCommand,
              ShowInvalidTouchFeedbackCommand, ShowScoreFeedbackCommand, ShowScoreMultiplierFeedbackCommand,
              PlayPickupTouchSuccessSoundCommand, PlayPickupTouchFailedSoundCommand, PlayMultiplierFeedbackSoundCommand,
              GameSceneInputFeedbackView, GameSceneInputFeedbackMediator>();

    // The order is implementation, then interface. Swapping in another score model means changing
    // the first argument, while users of IScoreModel stay as they are.
    types.AddImplementation<HOGScoreModel, IScoreModel>();
    types.Add<IncreaseScoreSignal, IncreaseScoreMultiplierSignal, DecreaseScoreMultiplierSignal, IncreaseScoreCommand,
              StartScoreMultiplierCommand, IncreaseScoreMultiplierCommand, DecreaseScoreMultiplierCommand,
              ResetScoreMultiplierCommand, HOGScoreView, HOGScoreMediator>();

    // The hints model is likewise offered as its interface, apart from the signals and commands
    // that follow.
    types.AddImplementation<HintsModel, IHintsModel>();
    types.Add<ActivateUserHintSignal, PlayUserHintAnimationSignal, ConfirmPendingHintRemovalSignal, AddHintSignal,
              ConfirmPendingHintAdditionSignal, StartInactivityHintsTimerSignal, StopInactivityHintsTimerSignal,
              PlayInactivityHintAnimationSignal, StopInactivityHintAnimationSignal>();
    types.Add<StartHintsCommand, PickUserHintPickupCommand, RemoveHintCommand, ConfirmPendingHintRemovalCommand,
              AddHintCommand, ConfirmPendingHintAdditionCommand, TryCollectUserHintCommand,
              StartInactivityHintsTimerCommand, StopInactivityHintsTimerCommand, CreateHintsArrowPoolCommand,
              CreateHintsParticleAnimationPoolCommand, ReleaseHintsPoolCommand, HintsView, HintsMediator>();

    // The HUD and the tray.
    types.Add<SetGameHudVisibilitySignal, TriggerGameHudAnimationSignal, StopGameHudAnimationSignal, GameHudView,
              GameHudMediator, GameHudAnimationView, GameHudAnimationMediator, HideGameTraySignal,
              ZoomViewWindowChangedSignal, GameTrayView, GameTrayMediator>();

    // The penalty has no signals of its own in this list: its triggered, updated and completed
    // signals are members of IGamePenaltyModel, which the mediator subscribes to directly.
    types.AddImplementation<GamePenaltyModel, IGamePenaltyModel>();
    types.Add<GamePenaltyView, GamePenaltyMediator>();
}

}  // namespace tarnwick
