/*
 * Ties the signals raised within a case to the commands that answer them. A crime scene request is
 * validated first, then launched through one of two chains, with or without a partner selector,
 * and another chain leads back to the case screen. The dialog and cutscene chains are long because
 * they block input around each screen change and free it again while something is on show, so the
 * order of their steps is the real content. The discovery popups at the end take one command each.
 */
#include "app/common/common_bindings.h"

#include "case/case_signals.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/dialog_commands.h"
#include "case/dialogs/dialog_signals.h"
#include "case/lifecycle/case_config_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "frame/lifecycle/recovery_commands.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "investigation/crime_scenes/crime_scene_commands.h"
#include "investigation/discoveries/discovery_popup_commands.h"
#include "investigation/laboratory/analyze_popup.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "investigation/partners/partner_commands.h"
#include "investigation/progression/case_progression_commands.h"
#include "investigation/suspects/new_suspect_popup_command.h"
#include "investigation/tracker/tracker_commands.h"
#include "investigation/traits/trait_popup_commands.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/launch/launch_commands.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "signals/investigation_signals.h"
#include "signals/minigames_signals.h"
#include "ui_kit/audio/sound_commands.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

void BindCaseChains(CommandBinder& commands) {
    // Validation comes last, with input blocked and cutscenes disabled by then. The list names no
    // command that lifts the block or enables cutscenes again, so whatever follows the validation
    // has to see to both.
    commands.Bind<StartHOGSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand, DisableCutscenesCommand, ValidateHOGRequestCommand>();

    commands.Bind<HOGAccessGrantedSignal>().To<LaunchCrimeSceneCommand>();
    // The partners are updated before the pregame scene loads. If a step fails,
    // ReturnToCaseScreenCommand takes over, since the old screen may already have been faded out.
    commands.Bind<LaunchCrimeSceneSignal>()
        .InSequence()
        .OnFailure<ReturnToCaseScreenCommand>()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            LoadPregameBackgroundCommand,
            UpdatePartnersCommand,
            LoadPreHOGSceneCommand>();

    // This route skips the pregame scene, so the default partner and the game's config are loaded
    // here. The config comes before the game mode, the mode's audio after the mode, and the ready
    // prompt once all of these are in.
    commands.Bind<LaunchCrimeSceneWithoutPartnerSelectorSignal>()
        .InSequence()
        .OnFailure<ReturnToCaseScreenCommand>()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideEconomyBarAndWaitCommand,
            LoadDefaultPartnerCommand,
            LoadHiddenObjectGameConfigCommand,
            LoadGameModeCommand,
            LoadGameplayCommonAudioCommand,
            LoadGameModeAudioCommand,
            LoadReadyPromptCommand>();

    // The timers and the crime scene go first, the pools after the screen is out, and the blank
    // scene stands in before the new assets are preloaded. The fallback is the landing menu,
    // because the case screen is the very thing being loaded here.
    commands.Bind<StartMainMenuSignal>()
        .InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<DestroyAllGameTimersCommand,
            UnloadCurrentCrimeSceneCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutIfNeededCommand,
            ReleaseCrimeScenePoolsCommand,
            LoadBlankSceneCommand,
            PreloadMainMenuAssetsCommand,
            LoadMainMenuSceneCommand,
            LoadMainMenuAudioCommand>();

    commands.Bind<GoBackToMapWarningSignal>().InSequence().To<GoBackToMapWarningCommand>();
    // Input is blocked twice and freed twice, once around each change of screen. The empty back
    // button listener spans the whole time the dialog is up, queued popups included, so each new
    // step must keep both pairs matched.
    commands.Bind<LaunchDialogSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            AddEmptyBackButtonListenerCommand,
            TransitionOutIfNeededCommand,
            PrepareDialogViewCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            PlayDialogMusicCommand,
            ShowDialogViewCommand,
            ShowAndWaitForQueuedPopupsCommand,
            RemoveEmptyBackButtonListenerCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideDialogViewCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand,
            ShowTrackerIfNeededCommand>();

    commands.Bind<LaunchCutSceneSignal>().To<LaunchCutSceneCommand>();
    // Two screens follow each other here, the cutscene and then the case progression, which makes
    // three blocked stretches. The dialog view is hidden and the progression prepared while the
    // screen is out, so the player does not see the swap. Cutscenes are enabled again before the
    // last transition.
    commands.Bind<LaunchCutSceneWithCaseProgressionSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutIfNeededCommand,
            PrepareDialogViewCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            AddEmptyBackButtonListenerCommand,
            ShowSingleCutscene,
            OweStoryRewardCommand,
            ShowAndWaitForQueuedPopupsCommand,
            RemoveEmptyBackButtonListenerCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideDialogViewCommand,
            PrepareCaseProgressionCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            ShowCaseProgressionCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideCaseProgressionCommand,
            EnableCutscenesCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand,
            ShowTrackerIfNeededCommand>();

    // This binding and the next are a pair: what the first hides when a dialog appears, the second
    // brings back when it has gone.
    commands.Bind<DialogShownSignal>().To<HideElementsBehindCutscenes>();
    commands.Bind<DialogHiddenSignal>().To<ShowElementsBehindCutscenes>();
    commands.Bind<AnalyzeCluePopupSignal>().To<ShowAnalyzeCluePopupCommand>();
    commands.Bind<NewCrimeScenePopupSignal>().To<NewCrimeScenePopupCommand>();
    commands.Bind<NewGameTypePopupSignal>().To<NewGameTypePopupCommand>();
    commands.Bind<NewSuspectPopupSignal>().To<NewSuspectPopupCommand>();
    commands.Bind<NewCaseTraitPopupSignal>().To<NewCaseTraitPopupCommand>();
    commands.Bind<NewSuspectTraitPopupSignal>().To<NewSuspectTraitPopupCommand>();
    commands.Bind<NewCluePopupSignal>().To<NewCluePopupCommand>();
}

}  // namespace tarnwick
