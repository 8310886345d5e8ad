/*
 * Forwards injected values to the two analytics providers, one provider call for each command. The
 * commands keep no results; the two that describe a player's action also read the analytics user
 * id at the moment they run.
 */
#include "analytics/report_commands.h"

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "analytics/screen_analytics.h"

namespace tarnwick {
namespace {

// A missing id becomes null instead of empty text, so it can be told apart from a real value.
Json PlayerIdOf(const SwrveInfoModel& info) {
    return info.SwrveID ? Json(*info.SwrveID) : Json(nullptr);
}

}  // namespace

void AnalyticsNamedEventCommand::Execute() {
    _swrve->TrackNamedEvent(*_eventName, *_payload);
}

void AnalyticsPurchaseCommand::Execute() {
    _swrve->Purchase(_purchase->itemName, _purchase->currencyType, _purchase->cost, _purchase->quantity);
}

void AnalyticsKVXEventCommand::Execute() {
    _kvx->LogAnalyticsEventWithContext(*_eventName, *_payload);
}

void AnalyticsKVXGameActionCommand::Execute() {
    // The explicit KVXPayload picks the overload that takes a ready map. The level is turned into
    // text here: 12 is sent as "12".
    _kvx->LogGameAction(KVXPayload{
        {"context", _action->context},
        {"player_id", PlayerIdOf(*_swrveInfoModel)},
        {"action", _action->action},
        {"level", std::to_string(_action->level)},
    });
}

void AnalyticsKVXMoneyActionCommand::Execute() {
    const AnalyticsMoneyActionData& money = *_money;
    // The product id is used twice, inside the item and as the type. Manual rules out the store
    // contexts in GetContextValue, so the purchase is placed by pregame, saga map, tablet or menu
    // section.
    _kvx->LogMoneyAction(PlayerIdOf(*_swrveInfoModel), money.isoCurrencyCode, money.locale, money.amountPaid,
                         Json::Object{{"item_id", money.productId}, {"item_count", "1"}}, money.productId, "consumable",
                         _analyticsUIService->GetContextValue(ActivationType::Manual), money.level);
}

}  // namespace tarnwick
