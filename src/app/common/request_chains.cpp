/*
 * Binds the requests that any feature may raise without knowing who answers them: scene loads and
 * transitions, currency and purchases, input, popups, timers and analytics. Most are a single
 * signal handed to a single command. The ones that change a screen or move money run in sequence
 * with input blocked, and here the point to watch is that every path out frees the input again.
 * Several commands also appear in the landing and case chains, so a change to one of them reaches
 * further than its binding here.
 */
#include "app/common/common_bindings.h"

#include "analytics/gameplay_commands.h"
#include "analytics/onboarding/onboarding_analytics_service.h"
#include "analytics/player_commands.h"
#include "analytics/report_commands.h"
#include "analytics/track_case_currency_command.h"
#include "analytics/user_commands.h"
#include "content/commands/bundle_commands.h"
#include "content/content_signals.h"
#include "economy/ads/ads_commands.h"
#include "economy/call_to_action.h"
#include "economy/currency/currency_commands.h"
#include "economy/events/special_event_commands.h"
#include "economy/gate/coming_soon_popup.h"
#include "economy/purchase/purchase_commands.h"
#include "economy/purchase/purchase_popups.h"
#include "economy/purchase/purchase_signals.h"
#include "economy/rewards/reward_commands.h"
#include "economy/store/store_commands.h"
#include "economy/store/store_signals.h"
#include "economy/timers/timer_commands.h"
#include "screens/notifications/notification_commands.h"
#include "screens/notifications/notification_signals.h"
#include "screens/settings/leave_app_command.h"
#include "signals/call_to_action_signals.h"
#include "signals/economy_signals.h"
#include "signals/leave_app_signals.h"
#include "social/achievements/achievement_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/flow/transition_signals.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/input/input_signals.h"
#include "ui_kit/popups/popup_signals.h"
#include "ui_kit/popups/quit_confirmation.h"

namespace tarnwick {

void BindRequestChains(CommandBinder& commands) {
    // The plain load leaves input and transitions to the caller; the signal below wraps the same
    // command in both.
    commands.Bind<LoadSceneFromBundleSignal>().To<LoadSceneFromBundleCommand>();
    commands.Bind<LoadSceneFromBundleWithDefaultTransitionSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            TransitionOutIfNeededCommand,
            LoadSceneFromBundleCommand,
            TransitionInIfNeededCommand,
            DisableGlobalInputBlockingCommand>();

    // The mirror image of the binding below: input is freed after the screen is in, and blocked
    // before it goes out. Between the two signals the player cannot touch anything, so a
    // transition out needs its transition in.
    commands.Bind<TransitionInSignal>().InSequence().To<TransitionInCommand, DisableGlobalInputBlockingCommand>();

    commands.Bind<TransitionOutSignal>().InSequence().To<EnableGlobalInputBlockingCommand, TransitionOutCommand>();

    // The report follows the transaction, so that it is not sent ahead of the change it describes.
    // Input stays blocked for both.
    commands.Bind<CurrencyTransactionSignal>()
        .InSequence()
        .To<EnableGlobalInputBlockingCommand,
            CurrencyTransactionCommand,
            AnalyticsCurrencyTransactionCommand,
            DisableGlobalInputBlockingCommand>();

    // Without InSequence, nothing here asks the second command to wait for the first, so neither
    // should come to depend on the other's result.
    commands.Bind<CurrencySpentSignal>().To<TrackCaseCurrencyTransactionCommand, AchievementCurrencyCommand>();

    // The block is lifted here as well, because a transaction is carried out with input blocked
    // and the player must be able to answer the offer.
    commands.Bind<MissingCurrencySignal>().To<MissingCurrencyCommand, DisableGlobalInputBlockingCommand>();

    commands.Bind<NewRewardPopupSignal>().To<NewRewardPopupCommand, AnalyticsRewardCommand>();

    commands.Bind<NewMedalPopupSignal>().To<NewMedalPopupCommand, AchievementMedalCommand>();

    // Input is freed before the popup is added, so that the player can dismiss it.
    commands.Bind<AddMopubAdErrorPopupSignal>()
        .InSequence()
        .To<DisableGlobalInputBlockingCommand, AddMopubAdErrorPopupCommand>();

    // The popups of the purchase flow end once they are shown, so that input is free while they are.
    commands.Bind<BuyProductFailSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, BuyProductFailPopupCommand, DisableGlobalInputBlockingCommand>();

    commands.Bind<RestorePurchasesFailedSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, RestorePurchasesFailPopupCommand, DisableGlobalInputBlockingCommand>();

    commands.Bind<RestorePurchasesSucceededSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, RestorePurchasesSuccessPopupCommand, DisableGlobalInputBlockingCommand>();

    // The release is listed twice because a failure leaves the rest of the sequence unrun. If
    // InAppRewardCommand fails, the last command of the list is not reached and the one under
    // OnFailure frees the input instead; if it succeeds, the last command does.
    commands.Bind<InAppRewardSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, InAppRewardCommand, DisableGlobalInputBlockingCommand>();

    // The failure branch frees input and tells the player nothing. The popup for a failed purchase
    // has its own signal, BuyProductFailSignal, with its own block and release.
    commands.Bind<BuyProductSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, BuyProductCommand, DisableGlobalInputBlockingCommand>();

    // As with buying, the outcome is told through separate signals, one for success and one for
    // failure, and not by this chain.
    commands.Bind<RequestRestoreInAppPurchasesSignal>()
        .InSequence()
        .OnFailure<DisableGlobalInputBlockingCommand>()
        .To<EnableGlobalInputBlockingCommand, RestorePurchasesCommand, DisableGlobalInputBlockingCommand>();

    commands.Bind<ProductUnavailablePopupSignal>().To<ProductUnavailablePopupCommand>();

    // These two are marked as pooled, so a command object may serve more than one run and should
    // carry no state from one to the next.
    commands.Bind<EnableMultiTouchSignal>().Pooled().To<EnableMultiTouchCommand>();
    commands.Bind<DisableMultiTouchSignal>().Pooled().To<DisableMultitouchCommand>();
    // The four bindings from here give other features the same commands that the chains use for
    // input and the back button. They come in pairs, and whoever dispatches the first of a pair
    // must see that the second follows.
    commands.Bind<EnableGlobalInputBlockingSignal>().To<EnableGlobalInputBlockingCommand>();
    commands.Bind<DisableGlobalInputBlockingSignal>().To<DisableGlobalInputBlockingCommand>();
    commands.Bind<AddEmptyBackButtonListenerSignal>().To<AddEmptyBackButtonListenerCommand>();
    commands.Bind<RemoveEmptyBackButtonListenerSignal>().To<RemoveEmptyBackButtonListenerCommand>();
    commands.Bind<QuitApplicationConfirmationSignal>().To<QuitApplicationConfirmationPopupCommand>();
    commands.Bind<LeaveAppWithUrlSignal>().To<LeaveAppWithUrlCommand>();
    commands.Bind<NotificationPermissionsSignal>().To<NotificationPermissionsCommand>();
    commands.Bind<SetTimerSignal>().To<SetTimerCommand>();
    commands.Bind<CollectTimerSignal>().To<CollectTimerCommand>();
    // The same command runs in the Play and map reload chains, so the ad timer is brought up to
    // date both on entry and whenever a timer completes.
    commands.Bind<TimerCompletedSignal>().To<UpdateMopubAdsTimerCommand>();
    commands.Bind<CheckForIAPsSignal>().To<CheckForIAPsCommand>();
    commands.Bind<ShowMoreOrvaneSignal>().To<ShowMoreOrvaneCommand>();
    commands.Bind<StarterPackPopupSignal>().To<StarterPackPopupCommand>();
    commands.Bind<CallToActionStartSignal>().To<CallToActionStartCommand>();
    commands.Bind<CaseCompletePopupSignal_WendrixKeldrove>().To<CaseCompletePopupCommand_WendrixKeldrove>();

    // From here on each analytics signal has its own command, so that a feature can report an
    // event through the signal alone.
    commands.Bind<AnalyticsKVXInAppCurrencySignal>().To<AnalyticsKVXInAppCurrencyCommand>();
    commands.Bind<AnalyticsKVXShortGameActionSignal>().To<AnalyticsKVXShortGameActionCommand>();
    commands.Bind<AnalyticsNamedEventSignal>().To<AnalyticsNamedEventCommand>();
    commands.Bind<AnalyticsPurchaseSignal>().To<AnalyticsPurchaseCommand>();
    commands.Bind<AnalyticsKVXEventSignal>().To<AnalyticsKVXEventCommand>();
    commands.Bind<AnalyticsKVXGameActionSignal>().To<AnalyticsKVXGameActionCommand>();
    commands.Bind<AnalyticsKVXMoneyActionSignal>().To<AnalyticsKVXMoneyActionCommand>();
    commands.Bind<AnalyticsUIStoreOpenSignal>().To<AnalyticsUIStoreOpenCommand>();
    commands.Bind<AnalyicsHintUsedSignal>().To<AnalyticsHintUsedCommand>();
    commands.Bind<AnalyticsQuitAppCrimeSceneSignal>().To<AnalyticsQuitAppCrimeSceneCommand>();
    commands.Bind<AnalyticsTargetStarsReachedSignal>().To<AnalyticsTargetStarsReachedCommand>();
    commands.Bind<AnalyticsUserUpdateSignal>().To<AnalyticsUserUpdateCommand>();
    // Play and the map reload run this command within their own chains; the signal is for sending
    // the user information at other times.
    commands.Bind<AnalyticsUserInfoKVXSignal>().To<AnalyticsUserInfoKVXCommand>();
    // The second case starts for the first time only as it loads: picked on the map, and now loading.
    commands.Bind<AnalyticsOnboardingPlayCase2Signal>()
        .InSequence()
        .To<AnalyticsOnboardingPlayCase2Command, AnalyticsOnboardingLoadCase2Command>();
}

}  // namespace tarnwick
