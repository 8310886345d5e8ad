/*
 * Binds the ways into the game from the landing menu and the ways back to it. Play prepares the
 * profile and the game model, then LandingPlayCommand leads on to the tutorial or the map, each of
 * which has a signal and a chain of its own. Two further chains load the map again, one after
 * rebuilding the player's state and one after a case is unloaded, and another tears the session
 * down to the landing menu. The chains share many commands but not their order, so a step added to
 * one may be needed in another at a different place.
 */
#include "app/common/common_bindings.h"

#include "analytics/player_commands.h"
#include "analytics/user_commands.h"
#include "case/case_signals.h"
#include "case/dialogs/cutscene_commands.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/leave_case_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "content/commands/bundle_commands.h"
#include "economy/ads/ads_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/bar/economy_bar_scene.h"
#include "economy/ledger/ledger_commands.h"
#include "economy/levels/level_commands.h"
#include "economy/timers/timer_commands.h"
#include "frame/contexts/tarnwick_command_binder.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/lifecycle/recovery_commands.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "minigames/frame/game_timers.h"
#include "onboarding/onboarding_commands.h"
#include "profile/initialize_player_commands.h"
#include "profile/migration/migration_commands.h"
#include "profile/player_progression_service.h"
#include "profile/profile_signals.h"
#include "profile/reset_player_commands.h"
#include "profile/saving/save_buffer_commands.h"
#include "profile/saving/save_with_backend_service.h"
#include "sagamap/commands/entry_commands.h"
#include "sagamap/sagamap_signals.h"
#include "screens/landing/landing_commands.h"
#include "signals/onboarding_signals.h"
#include "signals/social_signals.h"
#include "social/achievements/achievement_commands.h"
#include "social/check_logout_command.h"
#include "social/login/facebook_login_commands.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/pools/pool_commands.h"
#include "ui_kit/popups/failure_popups.h"
#include "ui_kit/popups/popup_commands.h"
#include "ui_kit/popups/reinitialize_player_commands.h"

#if TARNWICK_DEBUGGER
#include "cheats/onboarding_debugger_module.h"
#endif

namespace tarnwick {

void BindLandingChains(CommandBinder& commands) {
    // The reference is kept so that the chain can be built in three parts, each To adding to the
    // end of the last. The profile comes before the model, and the save version is handled before
    // transactions and case progress are loaded. The save buffer is enabled before the first save
    // is requested.
    Chain& play = commands.Bind<LandingPlaySignal>();
    play.InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            InitializePlayerProfileCommand,
            UpdateMopubAdsTimerCommand,
            PopulateGameModelCommand,
            HandleSaveVersion,
            LoadTransactionsCommand,
            ReloadCaseModelProgressionCommand,
            ReportSavedAchievementsCommand,
            AdjustPlayerLevelCommand,
            AchievementLevelCommand,
            EnableSaveBufferCommand,
            RequestSaveCommand,
            LoadEconomyBarCommand,
            HideEconomyBarAndWaitCommand,
            AnalyticsUserInfoKVXCommand,
            FirstPlayCommand>();
#if TARNWICK_DEBUGGER
    // Once the cases and the profile are loaded, and before Play chooses between the tutorial and the map.
    play.To<ProcessOnboardingCheatsCommand>();
#endif
    // These stand outside the debugger block, so both builds end the same way. Automatic saving
    // starts last, when the profile, the model and the choice of screen are behind it.
    play.To<LandingPlayCommand, AnalyticsKVXPlayerInfoCommand, EnableAutoSaveWithBackendCommand>();

    // Unlike the other chains that load the map, this one neither blocks input nor fades out: Play
    // has done both by the time it chooses a destination.
    commands.Bind<GoToSagaMapFromLandingMenuSignal>()
        .InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<UnloadLandingMenuAssetsCommand, LoadSagaMapCommand, LoadSagaMapAudioCommand>();

    // The config is loaded before the assets are preloaded, and the assets before the tutorial
    // itself. The analytics step precedes the launch.
    commands.Bind<LaunchOnboardingSignal>()
        .InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<UnloadLandingMenuAssetsCommand,
            LoadOnboardingConfigCommand,
            PreloadOnboardingAssetCommand,
            LoadOnboardingCommand,
            AnalyticsOnboardingPlayPressedCommand,
            LaunchOnboardingCommand>();

    // The Play steps without FirstPlayCommand or the debugger's step, and with the profile
    // reinitialized instead of initialized. The common views are unloaded before the blank scene
    // and loaded again after it, ahead of the profile steps. LandingPlayCommand comes last, so the
    // player is sent on from fresh state.
    commands.Bind<ReloadSagaMapSignal>()
        .InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HideEconomyBarAndWaitCommand,
            CleanupHOGModelsAndServices,
            UnloadCurrentCaseIfNeededCommand,
            DisableMaimMenuCanvas,
            UnloadCommonViewsSceneCommand,
            UnloadOnboardingSceneCommand,
            LoadBlankSceneCommand,
            LoadCommonViewsCommand,
            ReinitializePlayerProfileCommand,
            UpdateMopubAdsTimerCommand,
            HandleSaveVersion,
            LoadTransactionsCommand,
            ReloadCaseModelProgressionCommand,
            ReportSavedAchievementsCommand,
            AdjustPlayerLevelCommand,
            AchievementLevelCommand,
            AnalyticsUserInfoKVXCommand,
            EnableSaveBufferCommand,
            EnableAutoSaveWithBackendCommand,
            RequestSaveCommand,
            LandingPlayCommand>();

    // The logout or device check runs before the screen changes, so that it can act while the old
    // screen is still there. The profile is not initialized again here; the save version and the
    // case progress are enough before the map loads.
    commands.Bind<CurrentCaseUnloadedSignal>()
        .InSequence()
        .OnFailure<ReturnToLandingMenuCommand>()
        .To<CheckIfFacebookLogoutOrCrossDevicesCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            HandleSaveVersion,
            ReloadCaseModelProgressionCommand,
            LoadSagaMapCommand,
            LoadSagaMapAudioCommand>();

    // The chains above fall back to the landing menu, but this one is loading that menu, so its
    // failure goes to AbortStartupCommand. Player progression is locked before the logout and the
    // reset, and unlocked once the common views are loaded again. The popup queue is cleaned up
    // before those views are unloaded, and the account is initialized before the menu scene loads.
    commands.Bind<ReloadLandingMenuSignal>()
        .InSequence()
        .OnFailure<AbortStartupCommand>()
        .To<CancelCommandActiveCommand,
            DisableAutoSaveWithBackendCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            DisableAutoSaveWithBackendCommand,
            LockPlayerProgressionCommand,
            FacebookLogoutCommand,
            ResetPlayerAccountAndProfileCommand,
            CleanupHOGModelsAndServices,
            ResetGameModelCommand,
            ResetCutsceneServiceCommand,
            DisableCutscenesCommand,
            CleanupPopupManagerQueue,
            HideEconomyBarAndWaitCommand,
            UnloadEconomyBarCommand,
            ReleaseAllPoolsCommand,
            UnloadCurrentCaseIfNeededCommand,
            DisableSagamap,
            UnloadCommonViewsSceneCommand,
            UnloadOnboardingSceneCommand,
            LoadCommonViewsCommand,
            UnlockPlayerProgressionCommand,
            LoadBlankSceneCommand,
            InitializePlayerAccountCommand,
            LoadLandingMenuSceneCommand>();

    // The player hears why Play did nothing whatever else fails here, as the logout does when the disk is full: the
    // popup comes first, so that nothing can stop it, and then the input that it needs.
    commands.Bind<InitializePlayerProfileFailedSignal>()
        .InSequence()
        .OnFailure<AddPlayerProfileInitializationFailedPopupCommand, DisableGlobalInputBlockingCommand>()
        .To<TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            FacebookLogoutCommand,
            AddPlayerProfileInitializationFailedPopupCommand>();

    // The pause signal does not reload anything by itself: this command decides whether the time
    // away calls for it.
    commands.Bind<ApplicationPauseSignal>().To<CheckIfMustReloadLandingMenuAfterIdlingCommand>();
}

}  // namespace tarnwick
