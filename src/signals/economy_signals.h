#pragma once

#include <memory>
#include <string>

#include "di/signal.h"
#include "engine/math/vec.h"
#include "profile/saved/booster_type.h"
#include "profile/saved/currency_type.h"
#include "profile/saved/medal_type.h"
#include "profile/saved/transaction_type.h"
#include "signals/ads_location.h"

namespace tarnwick {

class PriceData;
class RewardData;
struct PopupPayload;

// Balances
struct CurrencySpentSignal : Signal<CurrencyType, int> {};  // the change asked for, gains included; never stars
struct MissingCurrencySignal : Signal<CurrencyType> {};
struct CurrencyTransactionSignal : Signal<std::shared_ptr<RewardData>, std::shared_ptr<PriceData>> {};
struct XpRequirementsMetSignal : Signal<bool> {};  // whether the experience counter is visible
struct ActivateBoosterSignal : Signal<BoosterType> {};
struct AddOrUpdateTrackerConsumablesSignal : Signal<> {};

// Timers, by id
struct TimerCompletedSignal : Signal<std::string> {};
struct SetTimerSignal : Signal<std::string, int> {};  // seconds from now
struct CollectTimerSignal : Signal<std::string> {};

// The economy bar
struct SetEconomyBarVisibleSignal : Signal<bool> {};
struct EconomyBarVisibilityChangedSignal : Signal<bool> {};  // its animation has ended
struct SetEconomyBarButtonsInteractivitySignal : Signal<bool> {};
struct SetEconomyBarCurrencyViewVisibleSignal : Signal<CurrencyType, bool> {};
struct SetEconomyBarCurrencyViewButtonsInteractivitySignal : Signal<CurrencyType, bool> {};
struct SetEconomyBarCurrencyResultsValue : Signal<CurrencyType, int> {};

// Currency flights
struct CurrencyAssetLoadCompleteSignal : Signal<bool> {};
struct CurrencyAnimationCompleteSignal : Signal<> {};
struct TriggerResultsCurrencyAnimationSignal : Signal<int, CurrencyType, TransactionType> {};
struct CancelCurrencyAnimationSignal : Signal<std::string> {};  // transaction id
struct MoveCurrencyToPointSignal : Signal<CurrencyType, int, Vec2> {};

// Rewards and medals
struct NewRewardPopupSignal : Signal<std::shared_ptr<RewardData>> {};
struct NewMedalPopupSignal : Signal<MedalType, bool> {};  // whether to start the popup queue
struct RegisterPopupPayloadForRewardDataSignal : Signal<std::shared_ptr<PopupPayload>, std::shared_ptr<RewardData>> {};
struct RegisterPopupPayloadForMedalTypeSignal : Signal<std::shared_ptr<PopupPayload>, MedalType> {};
struct ForceMedalNotificationSignal : Signal<MedalType> {};
struct NewMedalPopupDismissedSignal : Signal<> {};
struct CaseCompletePopupSignal_WendrixKeldrove : Signal<> {};

// Cases that cannot be played yet, and the publisher's other games
struct ShowContentGatePopupSignal : Signal<> {};
struct ShowComingSoonPopupSignal : Signal<> {};
struct ShowMoreOrvaneSignal : Signal<> {};

// Rewarded videos
struct ShowAdsContainerSignal : Signal<AdsLocation> {};
struct HideAdsContainerSignal : Signal<> {};
struct AdPreloadCompleteSignal : Signal<AdsLocation> {};
struct MopubAdCollectRewardSignal : Signal<AdsLocation> {};
struct AddMopubAdErrorPopupSignal : Signal<> {};
struct ShowMopubAdSignal : Signal<AdsLocation> {};

}  // namespace tarnwick
