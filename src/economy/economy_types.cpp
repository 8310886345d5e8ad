/*
 * Adds the economy's data and view types to the type registry in a single function. The calls are
 * grouped by area: data, stores, the economy bar with the ads container, boosters, calls to
 * action, flights, popups and event views. The classes are named by hand as template arguments, so
 * a new one is registered only once it is added to a list here and its header is included above.
 */
#include "economy/economy_types.h"

#include "economy/ads/ads_container.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/bar/currency_counters.h"
#include "economy/bar/economy_bar.h"
#include "economy/bar/xp_counter.h"
#include "economy/boosters/booster_button.h"
#include "economy/call_to_action.h"
#include "economy/events/lumira_building.h"
#include "economy/events/lumira_concert_popup.h"
#include "economy/events/starter_pack.h"
#include "economy/flights/flight_container.h"
#include "economy/flights/flight_layer.h"
#include "economy/gate/coming_soon_popup.h"
#include "economy/gate/content_gate_popup.h"
#include "economy/levels/level_up_popup.h"
#include "economy/purchase/in_app_confirm_popup.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/rewards/free_reward_popup.h"
#include "economy/rewards/reward_tables.h"
#include "economy/store/energy_store.h"
#include "economy/store/hard_currency_store.h"
#include "economy/store/soft_currency_store.h"
#include "economy/store/store_data.h"
#include "economy/store/stores_container.h"
#include "engine/reflect/type_registry.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

// The registry is passed in and only added to; nothing is kept here between calls. Mediators and
// commands do not appear in the lists, only data and views.
void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<CostVO, PriceData, RewardData, MopubAdData, GiftData, DailyRewardData, InAppPurchaseData, EnergyPackData,
              EnergyConsumableData, SoftCurrencyPackData>();
    // Containers, their elements and the items inside those are separate classes, and each has its
    // own entry.
    types.Add<StoresContainerView, EnergyStoreView, EnergyPacksView, EnergyPackElementView, EnergyPackItemView,
              EnergyConsumablesView, EnergyConsumableElementView, SoftCurrencyStoreView, SoftCurrencyPackElementView,
              HardCurrencyStoreView, HardCurrencyStoreElementView, InAppConfirmView>();
    types.Add<EconomyBarView, EconomyBarSoftCurrencyView, EconomyBarHardCurrencyView, EconomyBarStarsView,
              EconomyBarEnergyView, EconomyBarXpView, AdsContainerView>();
    types.Add<BoosterView, ActiveBoosterView>();
    types.Add<DefaultCallToActionView, TweenCallToActionView>();
    types.Add<CurrencyAnimationView, CurrencyAnimationContainerView, CurrencyAnimationItemView>();
    // The level-up popup has two view classes, listed one by one like unrelated types.
    types.Add<LevelUpPopupView, LevelUpPopupView_WendrixKeldrove, FreeRewardPopupView, ContentGatePopupView,
              ComingSoonPopupView, LumiraConcertPopupView>();
    types.Add<LumiraBuildingView, StarterPackView, StarterPackItemView>();
}

}  // namespace tarnwick
