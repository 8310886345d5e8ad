/*
 * Registers the signals through which otherwise separate parts of the game talk to each other,
 * grouped by area from the application to analytics. Sender and listener must hold the same signal
 * object, so each is bound as a singleton; with separate instances a dispatch would reach nobody.
 * The shared groups can be used from other contexts, while the last group stays inside the common
 * one. Binding a signal here attaches no behaviour: commands are tied to signals elsewhere, as the
 * save chains do for RequestSaveSignal and ResetPlayerSignal.
 */
#include "app/common/common_bindings.h"

#include "backend/backend_signals.h"
#include "case/case_signals.h"
#include "case/dialogs/dialog_signals.h"
#include "case/dialogs/overlay/line_signals.h"
#include "content/content_signals.h"
#include "economy/events/special_event_signals.h"
#include "economy/purchase/purchase_signals.h"
#include "economy/store/store_signals.h"
#include "frame/lifecycle/application_signals.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "investigation/progression/case_progression_signals.h"
#include "investigation/suspects/suspect_signals.h"
#include "localization/localization_signals.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/play_signals.h"
#include "profile/profile_signals.h"
#include "sagamap/sagamap_signals.h"
#include "screens/notifications/notification_signals.h"
#include "signals/analytics_signals.h"
#include "signals/call_to_action_signals.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "signals/leave_app_signals.h"
#include "signals/minigames_signals.h"
#include "signals/onboarding_funnel.h"
#include "signals/onboarding_signals.h"
#include "signals/social_signals.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

// The choice between ShareSingletons and BindSingletons sets how far a signal reaches. A signal
// that is sent in one context and heard in another belongs in a shared group; moved to the
// BindSingletons call at the end, it would no longer be common to both. The grouping is for
// readers only, since the type is the key, so a signal can move between shared groups without any
// effect on its users. Many come in pairs, such as a request and its completion or a success and a
// failure, and both halves need an entry.
void BindSignals(Injector& injector) {
    // The application
    injector.ShareSingletons<
        ApplicationPauseSignal,
        ApplicationQuitSignal,
        ApplicationFocusSignal,
        ReloadLandingMenuSignal>();

    // Texts
    injector.ShareSingletons<LocalizationUpdatedSignal>();

    // Content
    injector.ShareSingletons<LoadSceneFromBundleWithDefaultTransitionSignal>();

    // Saves and the backend
    injector.ShareSingletons<
        MigratePlayerProfileSignal,
        StartPlayerProfileMigrationSignal,
        EndPlayerProfileMigrationSignal,
        NoBackendAuthorizationSignal,
        DisableBackendSignal,
        InitializePlayerProfileFailedSignal,
        SavePlayerProfileFireAndForgetSignal,
        SavePlayerProfileWaitForBackendSignal,
        SavePlayerProfileOnPendrelSucceededSignal,
        SavePlayerProfileOnPendrelFailedSignal,
        SavePlayerProfileSucceededSignal,
        SavePlayerProfileFailedSignal,
        SaveFileSetAsideSignal,
        NewerSaveKeptSignal,
        DeviceCopyKeptSignal,
        OverwritePlayerProfileOnPendrelSucceededSignal,
        OverwritePlayerProfileOnPendrelFailedSignal,
        SavePlayerProfileWithBackendSignal,
        ResetPlayerSaveBackendTimerSignal,
        EnableAutoSaveWithBackendSignal,
        DisableAutoSaveWithBackendSignal,
        GoodInternetConnectionSignal,
        BadInternetConnectionSignal,
        SlowInternetConnectionSignal,
        ResetPlayerSignal,
        RequestSaveSignal>();

    // Screens, popups and input
    injector.ShareSingletons<
        NativeMusicPlayingNotificationSignal,
        LandingPlaySignal,
        QuitApplicationConfirmationSignal,
        ClosePopupWithGameObjectSignal,
        ClosePopupWithAssetIDSignal,
        LeaveAppWithUrlSignal,
        LeaveAppConfirmSignal,
        LeaveAppCancelSignal,
        EnableGlobalInputBlockingSignal,
        DisableGlobalInputBlockingSignal,
        InputBlockingChangeSignal,
        ShowNativeAlertSignal,
        NativeAlertClosedSignal,
        EnableMultiTouchSignal,
        DisableMultiTouchSignal,
        AddEmptyBackButtonListenerSignal,
        RemoveEmptyBackButtonListenerSignal,
        NotificationPermissionsSignal>();

    // Cases and dialogs
    injector.ShareSingletons<
        StartCaseSignal,
        CurrentCaseLoadedSignal,
        CurrentCaseUnloadedSignal,
        UnloadCurrentCaseSignal,
        ShowDialogViewSignal,
        ShowDialogViewCompletedSignal,
        HideDialogViewSignal,
        HideDialogViewCompletedSignal,
        LaunchDialogSignal,
        DialogShownSignal,
        DialogHiddenSignal,
        LaunchCutSceneSignal,
        LaunchLaboratoryDialogSignal,
        PrepareDialogViewSignal,
        PrepareDialogViewCompletedSignal,
        ShowDialogSignal,
        DialogCompletedSignal,
        DialogEvidenceLoadSignal,
        DialogTextLoadSignal,
        ShowDialogTextSignal,
        DialogCharacterLoadSignal,
        ShowCharactersSignal,
        DialogCharacterRegisterSignal,
        ResetDialogSignal,
        ShowDialogTextCompleteSignal,
        ShowDialogCharacterCompleteSignal,
        ShowDialogEvidencesCompleteSignal,
        DialogBackgroundLoadedSignal,
        SkipDialogAnimationsSignal,
        CaseDialogLoaded>();

    // Crime-scene games
    injector.ShareSingletons<
        TriggerResultsCurrencyAnimationSignal,
        HOGAccessGrantedSignal,
        HOGAccessDeniedSignal,
        StartHOGSignal,
        PauseGameSignal,
        ResumeGameSignal,
        MinigameCompletedSignal,
        MinigameResultsCompletedSignal,
        EnterPreGameSignal,
        ExitPreGameSignal,
        StartSceneReadyAnimationSignal,
        SceneReadyAnimationCompletedSignal,
        ReadyPromptAnimationCompletedSignal,
        SceneReadySignal,
        SetEconomyBarCurrencyResultsValue,
        AnalyicsHintUsedSignal>();

    // The case screen
    injector.ShareSingletons<
        GoBackToMapWarningSignal,
        ShowTrackerSignal,
        HideTrackerSignal,
        TrackerOpenedSignal,
        TrackerClosedSignal,
        NewTasksAnimationCompleteSignal,
        ProcessTaskSignal,
        SelectTaskSignal,
        StartMainMenuSignal,
        SelectLaboratoryClueSignal,
        PrepareCaseProgressionSignal,
        PrepareCaseProgressionCompletedSignal,
        ShowCaseProgressionSignal,
        ShowCaseProgressionCompletedSignal,
        HideCaseProgressionSignal,
        HideCaseProgressionCompletedSignal,
        BeginSuspectInterogationSignal,
        AccuseSuspectSignal,
        SuspectAccusationCompleteSignal,
        SuspectTrialCompleteSignal,
        ShowAccusationSignal,
        HighlightTraitsSignal,
        AnalyzeCluePopupSignal,
        NewCrimeScenePopupSignal,
        NewGameTypePopupSignal,
        NewSuspectPopupSignal,
        NewCaseTraitPopupSignal,
        NewSuspectTraitPopupSignal,
        NewCluePopupSignal,
        NewSuspectPopupDismissedSignal,
        NewCrimeScenePopupDismissedSignal,
        TraitPopupDismissedSignal,
        RegisterPopupPayloadForCaseComponentIdSignal,
        StartLaboratoryClueAnalysisSignal,
        BuyoutLaboratoryClueAnalysisSignal,
        TrackerNewTaskCreatedSignal,
        LaunchCrimeSceneWithoutPartnerSelectorSignal>();

    // The map
    injector.ShareSingletons<ReloadSagaMapSignal, GoToSagaMapSignal, SagaMapCaseNodeAnimationCompleteSignal>();

    // The economy
    injector.ShareSingletons<
        OrvaneReferralStoreClosedSignal,
        TimerCompletedSignal,
        ShowMopubAdSignal,
        ShowAdsContainerSignal,
        HideAdsContainerSignal,
        AdPreloadCompleteSignal,
        MopubAdCollectRewardSignal,
        CaseCompletePopupSignal_WendrixKeldrove,
        CancelCurrencyAnimationSignal,
        BuyProductSignal,
        CurrencyTransactionSignal,
        BuyProductFailSignal,
        CheckForIAPsSignal,
        InAppRewardSucceededSignal,
        InAppRewardSignal,
        RequestRestoreInAppPurchasesSignal,
        RestorePurchasesFailedSignal,
        RestorePurchasesSucceededSignal,
        ShowMoreOrvaneSignal,
        SetEconomyBarButtonsInteractivitySignal,
        SetEconomyBarVisibleSignal,
        EconomyBarVisibilityChangedSignal,
        SetEconomyBarCurrencyViewVisibleSignal,
        SetEconomyBarCurrencyViewButtonsInteractivitySignal,
        SpecialEventUpdateSignal,
        LumiraConcertShowPopupSignal,
        LumiraConcertCollectRewardSignal,
        LumiraConcertAnimationCompleteSignal,
        LumiraConcertTimerStartSignal,
        OpenStoreSignal,
        CloseStoreSignal,
        StoreClosedSignal,
        NewRewardPopupSignal,
        NewMedalPopupSignal,
        ProductUnavailablePopupSignal,
        AddMopubAdErrorPopupSignal,
        NewMedalPopupDismissedSignal,
        RegisterPopupPayloadForMedalTypeSignal,
        RegisterPopupPayloadForRewardDataSignal,
        MoveCurrencyToPointSignal,
        MissingCurrencySignal,
        CurrencySpentSignal,
        SetTimerSignal,
        CollectTimerSignal,
        CurrencyAssetLoadCompleteSignal,
        CurrencyAnimationCompleteSignal,
        StarterPackPopupSignal,
        CallToActionStartSignal>();

    // Forensic games
    injector.ShareSingletons<ForensicScannerStartSignal, ForensicScannerCompleteSignal, MinigameTutorialPopupClosed>();

    // The tutorial
    injector.ShareSingletons<LaunchOnboardingSignal, StartCaseOnboardingSignal, OnboardingBeginSignal>();

    // Analytics and achievements
    injector.ShareSingletons<
        FacebookConfigureLandingLoginSignal,
        FacebookConfigureSettingsLoginSignal,
        FacebookLoginSignal,
        GoToSagaMapWithFacebookSucceededSignal,
        GoToSagaMapWithFacebookFailedSignal,
        FacebookLoginFromSettingsSucceededSignal,
        FacebookLoginFromSettingsFailedSignal,
        FacebookLoginFromSettingsFreshAccountSignal,
        FacebookLoginFromSettingsMergedAccountSignal,
        FacebookPreLogoutSignal,
        FacebookLogoutSignal,
        StartSocialSignal,
        AutoStartSocialSignal,
        SyncAchievementsSignal,
        ReportAchievementSignal,
        TestNetworkSignal,
        AchievementLoginFacebookSignal,
        AchievementSolveCaseSignal,
        AchievementCompleteCaseSignal,
        AchievementScoreSignal,
        AchievementInstantAnalysisSignal,
        AchievementBeatTheClockSignal,
        AchievementPickHintSignal,
        AchievementWatchVideoAdSignal,
        AnalyticsUIStoreOpenSignal,
        AnalyticsUISignal,
        AnalyticsOnboardingSignal,
        AnalyticsOnboardingPlayPressedSignal,
        AnalyticsTargetStarsReachedSignal,
        AnalyticsKVXInAppCurrencySignal,
        AnalyticsDialogSkippedSignal,
        AnalyticsCompleteCurrentChapterSignal,
        AnalyticsQuitAppCrimeSceneSignal,
        AnalyticsGameStartedSignal,
        AnalyticsSavePlayerProfileSignal,
        AnalyticsSceneUnlockedSignal,
        AnalyticsInactivityTrackingSignal,
        AnalyticsUserUpdateSignal,
        AnalyticsUserInfoKVXSignal,
        AnalyticsOnboardingPlayCase2Signal,
        AnalyticsKVXShortGameActionSignal,
        AnalyticsNamedEventSignal,
        AnalyticsPurchaseSignal,
        AnalyticsKVXEventSignal,
        AnalyticsKVXGameActionSignal,
        AnalyticsKVXMoneyActionSignal,
        AnalyticsUIStoreCreateSignal,
        AnalyticsUIStoreDestroySignal,
        ShowSwrveGuiSignal>();

    // The updater popups belong to the common context alone.
    injector.BindSingletons<ShowUpdaterPopupSignal, HideUpdaterPopupSignal, UpdaterProgressSignal, ForceUpdateSignal>();
}

}  // namespace tarnwick
