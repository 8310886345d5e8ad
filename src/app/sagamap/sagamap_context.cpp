/*
 * Wires the saga map: views to mediators, models and signals into the injector, and signals to the
 * command chains that run the screen. Starting the context runs MapBindings, and StartSignal then
 * drives the arrival chain that loads, builds and reveals the map. After that, selections,
 * unlocks, popups and the store arrive as signals, until StartCaseSignal runs the chain that
 * leaves for a case. Some bindings are shared across contexts, so they have to be taken back by
 * hand when the map goes away.
 */
#include "app/sagamap/sagamap_context.h"

#include "analytics/economy_analytics.h"

#include "case/dialogs/cutscene_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/open_case_commands.h"
#include "case/lifecycle/preload_unlocked_cases_assets_command.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "content/asset_cache.h"
#include "content/case_downloads.h"
#include "economy/bar/economy_bar_commands.h"
#include "economy/events/lumira_building.h"
#include "economy/events/special_event_commands.h"
#include "economy/gate/coming_soon_popup.h"
#include "economy/gate/content_gate_commands.h"
#include "economy/gate/content_gate_model.h"
#include "economy/rewards/free_reward_commands.h"
#include "frame/contexts/base_context.h"
#include "frame/lifecycle/recovery_commands.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "profile/saving/save_buffer_commands.h"
#include "sagamap/commands/entry_commands.h"
#include "sagamap/commands/selection_commands.h"
#include "sagamap/commands/unlock_commands.h"
#include "sagamap/views/case_info_popup_mediator.h"
#include "sagamap/views/case_node.h"
#include "sagamap/views/map_menu.h"
#include "sagamap/views/map_path.h"
#include "sagamap/views/map_view.h"
#include "sagamap/views/neighbourhood.h"
#include "sagamap/views/node_indicator.h"
#include "screens/notifications/notification_commands.h"
#include "screens/notifications/notification_prompts.h"
#include "screens/notifications/notification_signals.h"
#include "signals/economy_signals.h"
#include "signals/social_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/failure_popups.h"
#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {
namespace {

/// The wiring of one visit to the map.
class SagaMapContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    // The list must match the cross-context bindings made in BindModelsAndSignals, two models and
    // seven signals. A newly shared type needs its Unbind here too, or it stays reachable after
    // the map is gone. The local singletons and the gated case are not cross-context, so they are
    // absent.
    void OnRemove() override {
        Injections().Get<AssetCache>()->UnloadAssetsForContext(AssetCacheContext::SagaMap);
        Injections().Unbind<UnlockSagaMapCaseNodeSignal>();
        Injections().Unbind<IContentGateModel>();
        Injections().Unbind<InitSagaMapCaseNodesSignal>();
        Injections().Unbind<ShowSagaMapCaseNodeNowSignal>();
        Injections().Unbind<ShowNotificationsRequestPopupSignal>();
        Injections().Unbind<NotificationsRequestPopupAcceptedSignal>();
        Injections().Unbind<NotificationsRequestPopupRefusedSignal>();
        Injections().Unbind<ISagaMapModel>();
        Injections().Unbind<ShowSagaMapCaseInfoPopupSignal>();
        // The base teardown comes last because the lines above still use this context's injector.
        BaseContext::OnRemove();
    }

private:
    // The base bindings go in first, so that the map's own are added to a context that already has
    // the common ones. BindGatedCase differs from the other steps in that it resolves models while
    // binding; this class binds neither PlayerModel nor GameModel, so both must be available
    // beforehand.
    void MapBindings() override {
        BaseContext::MapBindings();
        BindViews(Mediations());
        BindModelsAndSignals(Injections());
        BindRequests(Commands());
        BindUnlocks(Commands());
        BindArrivalAndDeparture(Commands());
        BindGatedCase(Injections());
    }

    static void BindViews(MediationBinder& mediations) {
        mediations.Bind<SagaMapView, SagaMapMediator>();
        mediations.Bind<SagaMapCaseNodeView, SagaMapCaseNodeMediator>();
        mediations.Bind<SagaMapNeighbourhoodView, SagaMapNeighbourhoodMediator>();
        mediations.Bind<SagaMapCaseInfoPopupView, SagaMapCaseInfoPopupMediator>();
        mediations.Bind<SagaMapCaseNodeIndicatorView, SagaMapCaseNodeIndicatorMediator>();
        mediations.Bind<SagaMapPathView, SagaMapPathMediator>();
        mediations.Bind<SagaMapMenuView, SagaMapMenuMediator>();
        mediations.Bind<LumiraBuildingView, LumiraBuildingMediator>();
    }

    static void BindModelsAndSignals(Injector& injector) {
        // What is shared is for popups, the tutorial and the debugger. `OnRemove` takes it back.
        injector.Bind<ISagaMapModel>().ToSingleton<SagaMapModel>().CrossContext();
        injector.Bind<IContentGateModel>().ToSingleton<ContentGateModel>().CrossContext();
        // These are shared as one instance per signal type, since a sender in another context
        // reaches the map's listeners only through the same object.
        injector.ShareSingletons<
            UnlockSagaMapCaseNodeSignal,
            ShowSagaMapCaseInfoPopupSignal,
            InitSagaMapCaseNodesSignal,
            ShowSagaMapCaseNodeNowSignal,
            ShowNotificationsRequestPopupSignal,
            NotificationsRequestPopupAcceptedSignal,
            NotificationsRequestPopupRefusedSignal>();

        // A factory rather than a singleton, so that case nodes do not end up sharing one model
        // and its state.
        injector.Bind<ISagaMapCaseNodeModel>().ToFactory<SagaMapCaseNodeModel>();
        // From here on the signals stay local to the map, which is why OnRemove does not name
        // them.
        injector.BindSingletons<
            SagaMapZoomChangedSignal,
            CenterSagaMapSignal,
            SagaMapCenteringCompletedSignal,
            HideSagaMapCaseInfoPopupSignal,
            ShowCaseOpenFailedPopupSignal>();
        // Requests to show, hide or bounce a node are kept apart from the signals that report
        // completion, so a sender can wait for the animation instead of guessing its length. Both
        // ends need the same singleton, or the report would go unheard.
        injector.BindSingletons<
            ShowSagaMapCaseNodeSignal,
            SagaMapCaseNodeShownSignal,
            HideSagaMapCaseNodeSignal,
            SagaMapCaseNodeHiddenSignal,
            RefreshSagaMapCaseNodeViewSignal,
            PlayCaseNodeBounceAnimationSignal,
            CaseNodeBounceAnimationCompletedSignal>();
        injector.BindSingletons<
            ShowSagaMapCaseNodeIndicatorSignal,
            SagaMapCaseNodeIndicatorShownSignal,
            HideSagaMapCaseNodeIndicatorSignal,
            SagaMapCaseNodeIndicatorHiddenSignal>();
        injector.BindSingletons<ShowConnectingMapPathSignal, HideConnectingMapPathSignal, MapPathShowCompletedSignal>();
        injector
            .BindSingletons<UnlockSagaMapNeighbourhoodSignal, SagaMapNeighbourhoodUnlockAnimationsCompletedSignal>();
    }

    // Makes the case named by the player's content gate injectable as ICaseModel within this
    // context. If GetCase finds nothing for the id, no binding is made, so code that injects
    // ICaseModel here depends on a gated case being there.
    static void BindGatedCase(Injector& injector) {
        const std::string& caseId = injector.Get<PlayerModel>()->Properties().CaseGateLockCaseId;
        if (const auto gatedCase = injector.Get<GameModel>()->GetCase(caseId)) {
            injector.Bind<ICaseModel>().ToValue(gatedCase);
        }
    }

    // clang-format off
    static void BindRequests(CommandBinder& commands) {
        commands.Bind<LumiraConcertCollectRewardSignal>().To<LumiraConcertCollectRewardCommand>();
        commands.Bind<LumiraConcertShowPopupSignal>().To<LumiraConcertShowPopupCommand>();
        commands.Bind<LumiraConcertTimerStartSignal>().To<LumiraConcertStartTimerCommand>();
        commands.Bind<SagaMapPointerDownSignal>().Pooled().To<HandleSagaMapPointerDownCommand>();
        // There is no InSequence here, so handling the selection does not wait for the indicator
        // to finish hiding.
        commands.Bind<SagaMapCaseNodeSelectedSignal>().Pooled().To<
            HideCaseNodeIndicatorCommand,
            HandleSagaMapCaseNodeSelectedCommand>();
        commands.Bind<CenterOnSagaMapCaseNodeSignal>().Pooled().To<CenterOnSagaMapCaseNodeCommand>();

        commands.Bind<ShowNotificationsRequestPopupSignal>().Pooled().To<ShowNotificationsRequestPopupCommand>();
        commands.Bind<ShowComingSoonPopupSignal>().Pooled().To<ShowComingSoonPopupCommand>();
        // The popup has to be in the queue before the second step shows the queue and waits for
        // it.
        commands.Bind<ShowCaseOpenFailedPopupSignal>().Pooled().InSequence().To<
            AddCaseOpenFailedPopupCommand,
            ShowAndWaitForQueuedPopupsCommand>();
        // The timer is updated before the save is requested, so the saved profile includes it, and
        // the popup opens after both.
        commands.Bind<ShowContentGatePopupSignal>().Pooled().InSequence().To<
            UpdateContentGateTimerCommand,
            RequestSaveCommand,
            ShowContentGatePopupCommand>();
        // The reward is granted before its popup is shown, so what the player receives does not
        // depend on how the popup ends.
        commands.Bind<FreeRewardSignal>().InSequence().To<AwardPlayerFreeRewardCommand, FreeRewardPopupCommand>();
        commands.Bind<SavePlayerProfileSucceededSignal>().To<RememberFreeRewardsCommand>();

        // Multitouch is off while the store is open, and closing the store restores it, so these
        // two bindings must stay a pair.
        commands.Bind<OpenStoreSignal>().To<DisableMultitouchCommand>();
        commands.Bind<CloseStoreSignal>().To<EnableMultiTouchCommand>();
        // Either of these login outcomes brings the player back to the map, so both set its zoom
        // again.
        commands.Bind<FacebookLoginFromSettingsFailedSignal>().InSequence().To<SetSagaMapZoomEnabledCommand>();
        commands.Bind<FacebookLoginFromSettingsFreshAccountSignal>().InSequence().To<SetSagaMapZoomEnabledCommand>();
    }

    static void BindUnlocks(CommandBinder& commands) {
        // The unlock is written to the profile and its save requested before anything moves on
        // screen, so an interrupted animation does not cost the player the case. The indicator is
        // hidden before the node changes and shown again once the unlock step is done.
        commands.Bind<UnlockSagaMapCaseNodeSignal>().InSequence().To<
            UpdatePlayerProfileCaseUnlockProgressionCommand,
            RequestSaveCommand,
            HideCaseNodeIndicatorCommand,
            UnlockSagaMapCaseNodeCommand,
            ShowCaseNodeIndicatorCommand>();

        // Progress is recorded first, as in the plain unlock, and the animations follow in the
        // order the player sees them: neighbourhood, bounce of the current node, path, then the
        // next node's state and the map's move. The indicator returns after that move. If a step
        // fails the rest are skipped, so the failure command lifts input blocking, without which
        // the player could be left unable to touch the map.
        commands.Bind<SagaMapGoToNextCaseSignal>().InSequence().OnFailure<DisableGlobalInputBlockingCommand>().To<
            StartSagaMapGoToNextCaseCommand,
            UpdatePlayerProfileGoToNextCaseCommand,
            RequestSaveCommand,
            HideCaseNodeIndicatorCommand,
            PlayNeighbourhoodUnlockAnimationCommand,
            PlayGoToNextCaseCurrentCaseBounceAnimationCommand,
            PlayGoToNextCasePathAnimationCommand,
            UpdateNextCaseNodeState,
            SendCaseUnlockedNotificationCommand,
            PlayGoToNextCaseMapAnimationCommand,
            GoToNextCaseShowCaseNodeIndicatorCommand,
            TryNotificationPermissionsUnlockCaseCommand,
            EndSagaMapGoToNextCaseCommand,
            CheckFreeRewardCommand>();
    }

    static void BindArrivalAndDeparture(CommandBinder& commands) {
        // Runs once per context. Assets are preloaded before InitSagaMapCommand needs them, and
        // the connecting paths are set up after the map they join. The screen is revealed when
        // both are ready, and input, multitouch and zoom are enabled after the transition. The
        // steps that may animate or open popups, such as moving to the next case, come last so
        // that they play on a visible map. A failure on the way leads back to the landing menu.
        commands.Bind<StartSignal>().InSequence().Once().OnFailure<ReturnToLandingMenuCommand>().To<
            PreloadSagamapAssetsCommand,
            PreloadUnlockedCasesAssetsCommand,
            AnalyticsSetEconomyEventsForSagaMapCommand,
            ShowEconomyBarAndWaitCommand,
            HideStarsCurrencyViewCommand,
            EnableCutscenesCommand,
            InitSagaMapCommand,
            InitSagaMapConnectingPathsCommand,
            TransitionInCommand,
            DisableGlobalInputBlockingCommand,
            EnableMultiTouchCommand,
            SetSagaMapZoomEnabledCommand,
            TrySagaMapGoToNextCaseCommand,
            ValidateSpecialEventsSagaMapCommand,
            CheckMissedFreeRewardCommand,
            InitNotificationServiceCommand,
            TryNotificationPermissionsSagaMapCommand>();

        // The reset popup comes first, while the map is still on screen to show it. Input is then
        // blocked ahead of the transition so that no further tap lands during the departure. The
        // current case id must be set before the case context is loaded, and that load must be
        // complete before the main menu's assets, scene and audio are requested.
        commands.Bind<StartCaseSignal>().InSequence().OnFailure<ReturnToLandingMenuCommand>().To<
            ShowCaseResetPopupIfConflictsCommand,
            CancelCaseDownloadCommand,
            EnableGlobalInputBlockingCommand,
            TransitionOutCommand,
            DisableMultitouchCommand,
            SetCurrentCaseIdCommand,
            DisableCutscenesCommand,
            LoadCurrentCaseContextCommand,
            WaitForCurrentCaseLoadedCommand,
            PreloadMainMenuAssetsCommand,
            LoadMainMenuSceneCommand,
            LoadMainMenuAudioCommand>();
    }
    // clang-format on
};

}  // namespace

void SagaMapContextView::CreateContext() {
    StartContext<SagaMapContext>();
}

}  // namespace tarnwick
