/*
 * Registers the game's static data tables with the holder it is given, one call for each database
 * type.
 */
#include "app/common/game_data_tables.h"

#include "config/static_data/game_data.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/rewards/reward_tables.h"
#include "economy/store/store_data.h"
#include "screens/notifications/local_notification_database.h"

namespace tarnwick {

// A further table needs its header above and a line here, and the count of eight in this
// function's declaration must follow.
void AddGameDataTables(GameData& gameData) {
    gameData.AddDatabase<InAppPurchaseDatabase>();
    gameData.AddDatabase<DailyRewardDatabase>();
    gameData.AddDatabase<GiftDatabase>();
    gameData.AddDatabase<EnergyPackDatabase>();
    gameData.AddDatabase<EnergyConsumableDatabase>();
    gameData.AddDatabase<SoftCurrencyPackDatabase>();
    gameData.AddDatabase<LocalNotificationDatabase>();
    gameData.AddDatabase<MopubAdDatabase>();
}

}  // namespace tarnwick
