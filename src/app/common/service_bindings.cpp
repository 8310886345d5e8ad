/*
 * Tells the injector which concrete class stands behind each service, database and model
 * interface, and which objects other contexts may share. One function covers the services that
 * exist in any setup; the other adds the backend and player services, and only when the scene
 * holds a backend context. Consumers ask for an interface, or for an interface plus a name where
 * several implementations exist side by side. Swapping an implementation therefore means changing
 * a binding here, not the classes that use it.
 */
#include "app/common/common_bindings.h"

#include "analytics/economy_analytics.h"
#include "analytics/onboarding/onboarding_analytics_service.h"
#include "analytics/providers/ab_test_service.h"
#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "analytics/screen_analytics.h"
#include "analytics/user_commands.h"
#include "backend/backend_signals.h"
#include "backend/client/backend.h"
#include "backend/client/backend_context.h"
#include "backend/client/service_context.h"
#include "backend/network/connection_utility.h"
#include "backend/player/backend_player_data_strategy.h"
#include "backend/player/backend_request_strategy.h"
#include "backend/version/version_service.h"
#include "case/dialogs/cutscene_service.h"
#include "case/dialogs/overlay/dialog_model.h"
#include "case/dialogs/script_manager.h"
#include "case/lifecycle/case_config_commands.h"
#include "case/lifecycle/case_progression_saving.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "config/game/game_config_database.h"
#include "config/game/load_config_commands.h"
#include "config/game_config_database_interface.h"
#include "config/remote/swrve_override_game_config_database.h"
#include "config/static_data/load_static_data_command.h"
#include "config/tables/config_database.h"
#include "config/tables/config_database_interface.h"
#include "config/tables/dusting_data.h"
#include "config/tables/laboratory_analysis_cost_data.h"
#include "content/asset_cache.h"
#include "content/game_bindings_provider.h"
#include "content/provider/bundle_asset_provider.h"
#include "economy/ads/ads_service.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/currency/currency_service.h"
#include "economy/energy/energy_service.h"
#include "economy/energy/energy_service_interface.h"
#include "economy/events/special_events_service.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "economy/rewards/reward_tables.h"
#include "economy/store/store_data.h"
#include "economy/timers/time_service.h"
#include "frame/contexts/game_bindings_model.h"
#include "frame/lifecycle/application_model.h"
#include "frame/logging/abstract_logger.h"
#include "frame/logging/game_logger.h"
#include "frame/native/local_notification_service_interface.h"
#include "minigames/frame/game_object_database.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/launch/launch_commands.h"
#include "onboarding/onboarding_config.h"
#include "profile/age_gate_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile_template.h"
#include "profile/player_progression_service.h"
#include "profile/player_progression_strategies.h"
#include "profile/player_service.h"
#include "profile/player_service_interface.h"
#include "profile/player_strategies.h"
#include "profile/saving/save_buffer.h"
#include "profile/saving/save_with_backend_service.h"
#include "profile/storage/disk_providers.h"
#include "profile/storage/local_player_data_strategy.h"
#include "profile/time_service_interface.h"
#include "screens/notifications/local_notification_database.h"
#include "screens/notifications/local_notification_service.h"
#include "social/achievements/won_achievements.h"
#include "social/login/facebook_login_commands.h"
#include "social/rate_this_app_service.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/audio/audio_settings_service.h"
#include "ui_kit/flow/cutscene_service_interface.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/loading/loading_tips.h"
#include "ui_kit/pools/object_pool.h"
#include "ui_kit/popups/failure_popups.h"
#include "ui_kit/popups/popup_manager.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/settings_model.h"
#include "ui_kit/zoom/zoom_service.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {

// Most bindings here end in CrossContext, which makes the object available beyond the context that
// binds it. The few that lack it, near the end, stay local to this one.
void BindServices(Injector& injector) {
    // The logger is bound under a name and handed to a fixed list of classes. A class outside the
    // list gets nothing from this binding: AnalyticsEconomyService, for example, is bound further
    // down but is not listed here. A new class that wants this logger has to be added to the list
    // as well as bound.
    injector.Bind<AbstractLogger>("NullLogger")
        .ToSingleton<NullLogger>()
        .CrossContext()
        .SupplyTo<
            AssetProvider,
            AssetCache,
            GameConfigDatabase,
            GameBindingsProvider,
            LoadCommonGameConfigCommand,
            LoadHiddenObjectGameConfigCommand,
            SwrveOverrideGameConfigDatabase,
            KVXAnalyticsServiceProvider,
            AnalyticsKVXABTestService,
            AnalyticsOnboardingService,
            DailyRewardDatabase,
            InAppPurchaseDatabase,
            GiftDatabase,
            EnergyPackDatabase,
            EnergyConsumableDatabase,
            LocalNotificationDatabase,
            SoftCurrencyPackDatabase,
            MopubAdDatabase,
            LaboratoryAnalysisCostDatabase,
            AnalyticsUserUpdateStartSessionCommand>();

    injector.Bind<IGameBindingsModel>().ToSingleton<GameBindingsModel>().CrossContext();
    injector.Bind<IGameBindingsProvider>().ToSingleton<GameBindingsProvider>().CrossContext();
    // This value is a list of database types, not the databases themselves. The eight types named
    // here also appear in the shared singletons below and in the logger's list above, so a new
    // static database of this kind needs an entry in all three places.
    // LaboratoryAnalysisCostDatabase is bound through its own IConfigDatabase interface and is not
    // part of this list.
    injector.Bind<StaticDatabases>()
        .ToValue(StaticDatabases::Of<
                 InAppPurchaseDatabase,
                 DailyRewardDatabase,
                 GiftDatabase,
                 EnergyPackDatabase,
                 EnergyConsumableDatabase,
                 LocalNotificationDatabase,
                 SoftCurrencyPackDatabase,
                 MopubAdDatabase>())
        .CrossContext();
    // Code that asks for the game configuration gets the Swrve override class, not
    // GameConfigDatabase directly. GameConfigDatabase appears in this function only as a receiver
    // of the logger.
    injector.Bind<IGameConfigDatabase>().ToSingleton<SwrveOverrideGameConfigDatabase>().CrossContext();
    injector.Bind<IDiskProvider>().ToSingleton<DiskProvider>().CrossContext();
    // Writing has a single unnamed binding, so new files go out in the compressed binary form.
    // Reading has two named bindings below, one per format, and the compressed reader there uses
    // this same class. Changing the writer without a matching reader would leave fresh files
    // unreadable.
    injector.Bind<IWriteDiskProvider>().ToSingleton<CompressedBinaryJSONDiskProvider>().CrossContext();
    // The same pattern one level up: player progression is written by the compressed strategy
    // alone, while named readers exist for both the compressed and the plain text form.
    injector.Bind<IPlayerProgressionWriterStrategy>().ToSingleton<CompressedPlayerProgressionStrategy>().CrossContext();
    injector.Bind<ISaveBuffer>().ToSingleton<SaveBuffer>().CrossContext();
    injector.Bind<IObjectPool>().ToSingleton<ObjectPool>().CrossContext();
    injector.Bind<IAudioSettingsService>().ToSingleton<AudioSettingsService>().CrossContext();
    injector.Bind<ILocalNotificationService>().ToSingleton<LocalNotificationService>().CrossContext();
    injector.Bind<IBackButtonPressedService>().ToSingleton<AndroidBackButtonPressedService>().CrossContext();
    injector.Bind<IDialogModel>().ToSingleton<DialogModel>().CrossContext();
    injector.Bind<ICutsceneService>().ToSingleton<CutsceneService>().CrossContext();
    injector.Bind<IScriptManager>().ToSingleton<ScriptManager>().CrossContext();
    injector.Bind<IZoomService>().ToSingleton<ZoomService>().CrossContext();
    injector.Bind<IGameObjectDatabase>().ToSingleton<GameObjectDatabase>().CrossContext();
    injector.Bind<IGameTimerService>().ToSingleton<GameTimerService>().CrossContext();
    // The interface is a template, so the row type is part of the key: asking for laboratory costs
    // and asking for dusting data reach different bindings. Laboratory costs have a dedicated
    // database class, whereas DustingData further down uses the generic ConfigDatabase.
    injector.Bind<IConfigDatabase<LaboratoryAnalysisCostData>>()
        .ToSingleton<LaboratoryAnalysisCostDatabase>()
        .CrossContext();
    injector.Bind<ITimeService>().ToSingleton<TimeService>().CrossContext();
    injector.Bind<IEnergyService>().ToSingleton<EnergyService>().CrossContext();
    injector.Bind<ICurrencyService>().ToSingleton<CurrencyService>().CrossContext();
    injector.Bind<IConfigDatabase<DustingData>>().ToSingleton<ConfigDatabase<DustingData>>().CrossContext();
    injector.Bind<IRateThisAppService>().ToSingleton<RateThisAppService>().CrossContext();
    // Both interfaces are bound in one statement so that they resolve to a single PopupManager.
    // Two separate bindings could give the display registry and the manager different state.
    injector.Bind<IPopupManager, IPopupDisplayRegistry>().ToSingleton<PopupManager>().CrossContext();
    // Three views of one CasesDatabase: the joint binding keeps the data provider, the lookup by
    // case number and the main interface working on the same cases.
    injector.Bind<ICasesDatabase, ICasesDatabaseDataProvider, ICaseNumberLookup>()
        .ToSingleton<CasesDatabase>()
        .CrossContext();

    // Here the name selects the format, so a reader has to ask with the exact string. Requesting
    // "JSONDiskProvider" gives the plain JSON reader and "CompressedBinaryJSONDiskProvider" the
    // compressed one; there is no unnamed IReadDiskProvider binding in this function to fall back
    // on.
    injector.Bind<IReadDiskProvider>("JSONDiskProvider").ToSingleton<JSONDiskProvider>().CrossContext();
    injector.Bind<IReadDiskProvider>("CompressedBinaryJSONDiskProvider")
        .ToSingleton<CompressedBinaryJSONDiskProvider>()
        .CrossContext();
    // Plain text progression can still be read but has no writer binding here, so a profile loaded
    // through this strategy takes the compressed form when it is next written through the bound
    // writer.
    injector.Bind<IPlayerProgressionReaderStrategy>("PlainTextPlayerProgressionStrategy")
        .ToSingleton<PlainTextPlayerProgressionStrategy>()
        .CrossContext();
    injector.Bind<IPlayerProgressionReaderStrategy>("CompressedPlayerProgressionStrategy")
        .ToSingleton<CompressedPlayerProgressionStrategy>()
        .CrossContext();
    // A second key for the same interface, kept apart from the unnamed IScriptManager above. Code
    // that wants the common dialogue has to ask by this name, or it will receive the unnamed
    // binding instead.
    injector.Bind<IScriptManager>("CommonDialogue").ToSingleton<ScriptManager>().CrossContext();

    // These classes are bound under their own concrete type, with no interface in between, so
    // consumers depend on the class itself. They hold state such as the player, the settings and
    // purchase transactions, which is why they are shared: a second copy in another context would
    // drift from the first.
    injector.ShareSingletons<
        ApplicationModel,
        AssetCache,
        ConnectionUtility,
        PlayerProgressionService,
        PlayerModel,
        SaveWithBackendService,
        BadInternetConnectionModel,
        RateThisAppModel,
        FacebookLogoutModel,
        SaveFailureNotice,
        LocalNotificationDatabase,
        LoadingScreenTipsProvider,
        AgeGateModel,
        SettingsModel,
        GameModel,
        PreGameModel,
        InAppPurchaseService,
        InAppPurchaseDatabase,
        GiftDatabase,
        DailyRewardDatabase,
        EnergyPackDatabase,
        EnergyConsumableDatabase,
        SoftCurrencyPackDatabase,
        MopubAdDatabase,
        InAppPurchaseTransactionModel,
        SpecialEventsService,
        AdsService,
        CurrencyAnimationService,
        WonAchievements>();

    injector.ShareSingletons<
        SwrveInfoModel,
        SwrveAnalyticsServiceProvider,
        KVXAnalyticsServiceProvider,
        AnalyticsUIService,
        AnalyticsOnboardingModel,
        OnboardingModel>();
    // Unlike the group just above, these analytics services are reached through interfaces.
    // AnalyticsOnboardingService and AnalyticsKVXABTestService are also on the logger's list,
    // which names the concrete classes and not the interfaces.
    injector.Bind<IAnalyticsEconomyService>().ToSingleton<AnalyticsEconomyService>().CrossContext();
    injector.Bind<IAnalyticsDownloadService>().ToSingleton<AnalyticsDownloadService>().CrossContext();
    injector.Bind<IAnalyticsOnboardingService>().ToSingleton<AnalyticsOnboardingService>().CrossContext();
    injector.Bind<IAnalyticsKVXABTestService>().ToSingleton<AnalyticsKVXABTestService>().CrossContext();

    // A bare int says nothing about its purpose, so the name is what identifies the value. Neither
    // this binding nor the next is CrossContext: another context that needs the interval or the
    // save service has to bind its own.
    injector.Bind<int>("SaveFrameBufferInterval").ToValue(1);
    injector.Bind<ICaseProgressionSaveService>().ToSingleton<MultiThreadedCaseProgressionSaveService>();
}

// The root is searched for a BackendContext, and the rest depends on finding one. Without it the
// function returns having bound nothing, so IPlayerService, IVersionService and the player data
// strategies are then not available from here. SaveWithBackendService is shared by BindServices
// either way, so its presence does not show that a backend exists.
void BindBackend(Injector& injector, const SceneObject& root) {
    const auto backendContext = root.GetComponentInChildren<BackendContext>();
    if (!backendContext) {
        return;
    }
    // Binds the component found in the scene as a value, so injected code works with that very
    // object and the injector does not create another.
    injector.Bind<BackendContext>().ToValue(backendContext).CrossContext();
    injector.ShareSingletons<
        Backend,
        BackendModel,
        ServiceContext,
        PlayerProfileTemplateModel,
        PendrelBackendRequestStrategy>();
    injector.Bind<IServiceContext>().ToSingleton<ServiceContext>().CrossContext();
    // Two strategies implement the same data interface, one for the device and one for the
    // backend. Both stay available at once, and the name decides which is used, so code that needs
    // both can ask for each in turn.
    injector.Bind<IPlayerProfileDataStrategy>("LocalPlayerDataStrategy")
        .ToSingleton<LocalPlayerDataStrategy>()
        .CrossContext();
    injector.Bind<IPlayerProfileDataStrategy>("PendrelBackendPlayerDataStrategy")
        .ToSingleton<PendrelBackendPlayerDataStrategy>()
        .CrossContext();
    // Account data goes to the local strategy, while the account migration and Facebook interfaces
    // below go to the backend one. These three are unnamed because each has a single
    // implementation here.
    injector.Bind<IPlayerAccountDataStrategy>().ToSingleton<LocalPlayerDataStrategy>().CrossContext();
    injector.Bind<IPlayerAccountMigrationStrategy>().ToSingleton<PendrelBackendPlayerDataStrategy>().CrossContext();
    injector.Bind<IPlayerFacebookAccountStrategy>().ToSingleton<PendrelBackendPlayerDataStrategy>().CrossContext();
    injector.Bind<IPlayerService>().ToSingleton<PlayerService>().CrossContext();
    injector.Bind<IVersionService>().ToSingleton<VersionService>().CrossContext();
}

}  // namespace tarnwick
