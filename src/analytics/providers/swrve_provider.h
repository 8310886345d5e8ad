#pragma once

#include <optional>
#include <string>

#include "analytics/providers/analytics_sender.h"
#include "di/inject.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/routine.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class AdsService;
class ContextView;
class DailyRewardDatabase;
class EnergyConsumableDatabase;
class EnergyPackDatabase;
class GiftDatabase;
class IAnalyticsKVXABTestService;
class IGameConfigDatabase;
class InAppPurchaseDatabase;
class IRoutineRunner;
class IUpdateRunner;
class LocalNotificationDatabase;
class MopubAdDatabase;
class SoftCurrencyPackDatabase;
class SwrveContainerView;
struct DisableGlobalInputBlockingSignal;
struct LaboratoryAnalysisCostData;
struct EnableGlobalInputBlockingSignal;
template <class TValue>
class IConfigDatabase;
struct ApplicationPauseSignal;
struct ApplicationQuitSignal;

/// The analytics user id, once a kit supplies one; until then it is empty and the publisher's events go without it.
class SwrveInfoModel {
public:
    std::optional<std::string> SwrveID;
};

/// The thing bought in one of the older purchase reports.
enum class AnalyticsItemType { HOGEntry, ForensicKitEntry, TimerBuyout, SuspectAccusation };

/// Provider A's payloads: every value is text.
using SwrvePayload = OrderedMap<std::string, std::string>;

/// The facade of the marketing analytics: named events with text payloads, user properties, purchases paid with
/// game currency, and push notifications that open the game through a link.
class SwrveAnalyticsServiceProvider : public Injectable {
public:
    void SetSender(std::shared_ptr<IAnalyticsSender> sender) { _outlet.SetSender(std::move(sender)); }

    void Initialize(const Json::Object& /*parameters*/) {}
    void RequestNotificationPermissions() {}
    void OnAction(const std::string& /*action*/) {}
    /// Sends the event at the end of the frame.
    void DelayedCustomEvent(std::string eventName, std::optional<SwrvePayload> payload = {});
    void OnNotificationReceived(const Json::Object& /*notification*/) {}
    /// Follows the notification's "deeplink", when it has a text one.
    void OnOpenedFromPushNotification(const Json::Object& notification);
    /// A link "swrve://…?event=name" sends that custom event; anything else is ignored.
    void HandleDeeplink(const std::string& link);
    void UserUpdate(const SwrvePayload& attributes);
    void Purchase(AnalyticsItemType item, CurrencyType currency, int cost, int quantity);
    void Purchase(const std::string& itemName, CurrencyType currency, int cost, int quantity);
    void CurrencyGiven(CurrencyType currency, int amount);
    void CustomEvent(const std::string& eventName, const std::optional<SwrvePayload>& payload = {});
    void Iap(int quantity, const std::string& productId, double productPrice, const std::string& currencyCode,
             const std::string& receipt, const std::string& signature);
    void TrackNamedEvent(const std::string& category, const std::string& subcategory, const SwrvePayload& payload);
    void TrackNamedEvent(const std::string& eventName, const std::optional<SwrvePayload>& payload = {});
    void InitializeKochavaForSwrve() {}

    void PostConstruct() override;
    const Ref<SwrveContainerView>& Container() const { return _container; }

private:
    Routine SendAtEndOfFrame(std::string eventName, std::optional<SwrvePayload> payload);
    void OnUpdate() {}
    void OnPause(bool /*paused*/) {}
    void OnQuit() {}

    OptionalInject<ContextView> _contextView{this};
    Inject<SwrveInfoModel> _swrveInfoModel{this};
    Inject<EnableGlobalInputBlockingSignal> _enableGlobalInputBlockingSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
    Inject<IUpdateRunner> _updateRunner{this};
    Inject<IRoutineRunner> _routineRunner{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    // What the remote resources may override, once a kit brings them.
    OptionalInject<InAppPurchaseDatabase> _inAppPurchaseDatabase{this};
    OptionalInject<DailyRewardDatabase> _dailyRewardDatabase{this};
    OptionalInject<GiftDatabase> _giftDatabase{this};
    OptionalInject<EnergyPackDatabase> _energyPackDatabase{this};
    OptionalInject<EnergyConsumableDatabase> _energyConsumableDatabase{this};
    OptionalInject<SoftCurrencyPackDatabase> _softCurrencyPackDatabase{this};
    OptionalInject<LocalNotificationDatabase> _localNotificationDatabase{this};
    OptionalInject<MopubAdDatabase> _mopubAdDatabase{this};
    OptionalInject<IGameConfigDatabase> _gameConfigDatabase{this};
    OptionalInject<IConfigDatabase<LaboratoryAnalysisCostData>> _laboratoryAnalysisCostDatabase{this};
    OptionalInject<IAnalyticsKVXABTestService> _analyticsKVXABTestService{this};
    OptionalInject<AdsService> _adsService{this};
    Ref<SwrveContainerView> _container;
    AnalyticsOutlet _outlet;
};

}  // namespace tarnwick
