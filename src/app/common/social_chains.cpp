/*
 * Fills the command binder for achievements, Facebook login and sign-out. The two functions only
 * register chains; a chain runs when its signal is dispatched. The login chains hand over to one
 * another through signals: one blocks input and switches saving off, and the chain for the outcome
 * continues from that state. A new outcome must therefore settle the input block, autosave and the
 * save buffer between them.
 */
#include "app/common/common_bindings.h"

#include "analytics/user_commands.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_progression_saving.h"
#include "case/lifecycle/leave_case_commands.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/bar/economy_bar_scene.h"
#include "frame/contexts/tarnwick_command_binder.h"
#include "minigames/frame/game_timers.h"
#include "onboarding/onboarding_commands.h"
#include "profile/initialize_player_commands.h"
#include "profile/profile_signals.h"
#include "profile/reset_player_commands.h"
#include "profile/saving/save_buffer_commands.h"
#include "profile/saving/save_profile_commands.h"
#include "profile/saving/save_with_backend_service.h"
#include "sagamap/commands/entry_commands.h"
#include "signals/analytics_signals.h"
#include "signals/social_signals.h"
#include "social/achievements/achievement_commands.h"
#include "social/achievements/report_commands.h"
#include "social/login/facebook_login_commands.h"
#include "social/login/login_result_popups.h"
#include "social/network_test_command.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/pools/pool_commands.h"

namespace tarnwick {

// Each of these signals starts a single command and stays bound afterwards, as no chain here is
// marked Once. AutoStartSocialCommand is also a step of the start-up chain, so a change to it
// affects both routes.
void BindAchievementChains(CommandBinder& commands) {
    commands.Bind<StartSocialSignal>().To<StartSocialCommand>();
    commands.Bind<AutoStartSocialSignal>().To<AutoStartSocialCommand>();
    commands.Bind<SyncAchievementsSignal>().To<SyncAchievementsCommand>();
    commands.Bind<ReportAchievementSignal>().To<ReportAchievementCommand>();

    // Level achievements have no signal here: AchievementLevelCommand runs as the last step of the
    // XpRequirementsMetSignal chain in the economy bar's context.
    commands.Bind<AchievementSolveCaseSignal>().To<AchievementSolveCaseCommand>();
    commands.Bind<AchievementCompleteCaseSignal>().To<AchievementCompleteCaseCommand>();
    commands.Bind<AchievementScoreSignal>().To<AchievementScoreCommand>();
    commands.Bind<AchievementInstantAnalysisSignal>().To<AchievementInstantAnalysisCommand>();
    commands.Bind<AchievementBeatTheClockSignal>().To<AchievementBeatTheClockCommand>();
    commands.Bind<AchievementPickHintSignal>().To<AchievementPickHintCommand>();
    commands.Bind<AchievementWatchVideoAdSignal>().To<AchievementWatchVideoAdCommand>();
    commands.Bind<AchievementLoginFacebookSignal>().To<AchievementLoginFacebookCommand>();
}

void BindSocialLoginChains(CommandBinder& commands) {
    commands.Bind<TestNetworkSignal>().To<TestNetworkConnectionCommand>();

    commands.Bind<FacebookConfigureLandingLoginSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand, FacebookConfigureLandingLoginCommand>();

    // The network test stands before the two steps that switch saving off, so a sequence that
    // stops at the test leaves saving as it was.
    commands.Bind<FacebookConfigureSettingsLoginSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            TestNetworkConnectionCommand,
            DisableAutoSaveWithBackendCommand,
            DisableSaveBufferCommand,
            FacebookConfigureSettingsLoginCommand>();

    // Autosave and the save buffer go off before the login starts, so that neither writes while
    // the account may change. No step here turns them on again.
    commands.Bind<FacebookLoginSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            DisableAutoSaveWithBackendCommand,
            DisableSaveBufferCommand,
            FacebookLoginCommand>();

    commands.Bind<GoToSagaMapWithFacebookSucceededSignal>()
        .To<DisableGlobalInputBlockingCommand,
            AddFacebookLoginSucceededLandingPopupCommand,
            AnalyticsUserInfoFacebookCommand>();

    // Takes back the three switches that FacebookLoginSignal set: input, the save buffer and
    // autosave.
    commands.Bind<GoToSagaMapWithFacebookFailedSignal>()
        .To<DisableGlobalInputBlockingCommand,
            EnableSaveBufferCommand,
            EnableAutoSaveWithBackendCommand,
            AddFacebookLoginFailedAtLandingPopupCommand>();

    // The profile is initialized before either saving switch goes back on; the other way round, a
    // save could catch it half-way. No step here releases input, but the two account chains below
    // begin by doing so.
    commands.Bind<FacebookLoginFromSettingsSucceededSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            TryInitializeFacebookPlayerProfileFromSettingsCommand,
            EnableSaveBufferCommand,
            EnableAutoSaveWithBackendCommand,
            AnalyticsUserInfoFacebookCommand>();

    commands.Bind<FacebookLoginFromSettingsFailedSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand,
            EnableAutoSaveWithBackendCommand,
            EnableSaveBufferCommand,
            AddFacebookLoginFailedAtSettingsPopupCommand>();

    // The fresh and the merged account differ only in their popup. In both chains input is free
    // before the popup is added, so that the player can answer it.
    commands.Bind<FacebookLoginFromSettingsFreshAccountSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, AddFacebookLoginSucceededSettingsFreshAccountPopupCommand>();

    commands.Bind<FacebookLoginFromSettingsMergedAccountSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, AddFacebookLoginSucceededSettingsMergedAccountPopupCommand>();

    commands.Bind<FacebookPreLogoutSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand, FacebookPreLogoutCommand, DisableGlobalInputBlockingCommand>();

    // The order protects the player's progress: the case details are updated, the save is started
    // and waited for, and only then is the account signed out and the profile reset. Up to that
    // wait no scene has been unloaded, so the sign-out can still be given up. The old player's
    // models, popups, economy bar, pools and scenes then go before the common views are loaded
    // again and an account is initialized. Autosave returns last, after the landing menu.
    commands.Bind<FacebookLogoutSignal>()
        .InSequence()
        .To<CancelCommandActiveCommand,
            EnableGlobalInputBlockingCommand,
            DisableAutoSaveWithBackendCommand,
            TestNetworkConnectionCommand,
            UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded,
            BeginFacebookLogoutSaveCommand,
            SavePlayerProfileWaitForBackendCommand,
            FacebookLogoutCommand,
            TransitionOutCommand,
            ResetPlayerAccountAndProfileCommand,
            CleanupHOGModelsAndServices,
            ResetGameModelCommand,
            CleanupPopupManagerQueue,
            HideEconomyBarAndWaitCommand,
            UnloadEconomyBarCommand,
            ReleaseAllPoolsCommand,
            UnloadCurrentCaseIfNeededCommand,
            DisableSagamap,
            UnloadCommonViewsSceneCommand,
            UnloadOnboardingSceneCommand,
            LoadCommonViewsCommand,
            InitializePlayerAccountCommand,
            LoadLandingMenuSceneCommand,
            EnableAutoSaveWithBackendCommand>();

    // A sign-out whose save fails stops there: the player stays, signed in, and may try again.
    commands.Bind<SavePlayerProfileOnPendrelFailedSignal>()
        .InSequence()
        .To<StopFacebookLogoutCommand,
            DisableGlobalInputBlockingCommand,
            EnableAutoSaveWithBackendCommand,
            AddFacebookLogoutConnectionNeededPopupCommand>();
}

}  // namespace tarnwick
