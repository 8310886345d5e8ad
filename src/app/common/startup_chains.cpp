/*
 * Sets up the game's start as two sequences. The first, on StartSignal, checks the build, prepares
 * content and, where the backend is in use, contacts it; its last step completes the
 * synchronization. The second waits for SynchronizationCompletedSignal and loads configuration,
 * the player's account and the common views. Both run once, and in both a failing step leads to
 * AbortStartupCommand. Steps run in the order in which they are appended, so the place of a To
 * call decides when its commands run.
 */
#include "app/common/common_bindings.h"

#include "analytics/player_commands.h"
#include "analytics/screen_analytics.h"
#include "app/startup/prewarm_command.h"
#include "backend/backend_signals.h"
#include "backend/client/backend_context.h"
#include "backend/network/synchronization.h"
#include "backend/version/version_commands.h"
#include "case/dialogs/load_dialog_commands.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "config/build/build_tooling.h"
#include "config/build/users_file_check.h"
#include "config/game/load_config_commands.h"
#include "config/static_data/load_static_data_command.h"
#include "config/tables/load_table_commands.h"
#include "content/commands/bundle_commands.h"
#include "content/commands/set_up_commands.h"
#include "economy/purchase/purchase_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/recovery_commands.h"
#include "investigation/partners/partner_commands.h"
#include "localization/localization_commands.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_profile_template.h"
#include "social/achievements/report_commands.h"
#include "ui_kit/flow/common_scene_commands.h"
#include "ui_kit/popups/popup_commands.h"
#include "ui_kit/popups/update_commands.h"

namespace tarnwick {

void BindStartupChains(CommandBinder& commands) {
    // The chain is kept by reference because the To calls below extend it. OnFailure belongs to
    // this chain alone, so the second one has to name AbortStartupCommand again.
    Chain& start = commands.Bind<StartSignal>().InSequence().Once().OnFailure<AbortStartupCommand>();
    start
        .To<CheckUsersBuildInfoCommand,
            CheckUsersDeviceFilesCommand,
            ClearAssetBundlesCacheCommand,
            ConfigureContentServicesCommand,
            InitializeContentManagerCommand,
            LoadUpdaterLocalizationCommand>();
    // Decided while binding, not when the signal arrives. With the backend the sequence has ten
    // steps (six above, these three and the closing one); without it, seven.
    if (BuildInfo::BackendCommunicationEnabled()) {
        start.To<ProxyRequestCommand, InitializeBackendContextCommand, VerifyIfAppUpdateIsRequiredCommand>();
    }
    // Stands outside the condition, so a build without the backend completes the synchronization
    // too.
    start.To<CompleteSynchronizationProcessCommand>();

    // Later steps build on earlier ones: the profile template, for instance, is loaded before
    // InitializePlayerAccountCommand. The common views also come before the account, as they do
    // when a sign-out loads them again. Put a new step after the data it reads.
    Chain& synchronized = commands.Bind<SynchronizationCompletedSignal>()
                              .InSequence()
                              .Once()
                              .OnFailure<AbortStartupCommand>()
                              .To<PreloadCommonAssetsCommand,
                                  LoadCasesDatabaseCommand,
                                  HideUpdaterUICommand,
                                  LoadLoadingScreenCommand,
                                  InitializeAnalyticsServiceCommand,
                                  LoadCommonViewsCommand,
                                  InitializeKochavaForSwrveCommand,
                                  LoadLaboratoryAnalysisCostDataCommand,
                                  LoadDustingDataCommand,
                                  LoadTextConfigCommand,
                                  LoadCommonGameConfigCommand,
                                  LoadRateThisAppConfigCommand,
                                  LoadCasesRestrictionCommand,
                                  LoadLumiraConcertConfigCommand,
                                  LoadStarterPackConfigCommand,
                                  LoadLoadingTipsConfigCommand,
                                  LoadCommonDialogCommand,
                                  LoadAnimationsConfigCommand,
                                  LoadLevelingConfigCommand,
                                  LoadStaticDataBundleCommand,
                                  LoadPlayerProfileTemplateCommand,
                                  LoadEntityComponentSystemDataCommand,
                                  InitializeInAppPurchaseServiceCommand,
                                  InitializePlayerAccountCommand,
                                  LoadPartnersDatabaseCommand,
                                  LoadCommonAudioCommand,
                                  PrewarmIndependantServiceCommand,
                                  CommonStartupCompletedCommand>();
#if TARNWICK_DEBUGGER
    // From here on the cross-context signals that the debugger's hooks take are bound.
    BindDebuggerStartup(synchronized);
#endif
    // Appended apart from the rest so that, in debugging builds, whatever BindDebuggerStartup adds
    // to the chain lands between CommonStartupCompletedCommand and these five.
    // AutoStartSocialCommand is run directly here, not through its signal.
    synchronized
        .To<LoadCommonLocalizationCommand,
            LoadCreditsLocalizationCommand,
            PreloadGenericPopupCommand,
            AutoStartSocialCommand,
            FinishAppInitialization>();
}

}  // namespace tarnwick
