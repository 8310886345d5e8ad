/*
 * Registers the fields of the store's data components by name, and finds the energy that a
 * consumable gives by searching the database's entities.
 */
#include "economy/store/store_data.h"

#include "engine/reflect/fields.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {

void EnergyPackData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("packName", packName);
}

void EnergyConsumableData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
}

void SoftCurrencyPackData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("isBestValue", isBestValue);
    fields.Add("packName", packName);
}

// The first entity whose first price line has the type decides, and later price lines are not
// looked at. If two entities match, with rewards of 5 and then 20, the result is 5.
int EnergyConsumableDatabase::GetEnergyQuantityByCurrency(CurrencyType type) const {
    for (const auto& entity : EnumerateEntities()) {
        const auto price = entity->GetComponent<PriceData>();
        const auto reward = entity->GetComponent<RewardData>();
        // An incomplete entity is passed over, which also keeps front() below from being called on
        // an empty list.
        if (!price || !reward || price->currencyPrices.empty() || reward->currencyRewards.empty()) {
            continue;
        }
        if (price->currencyPrices.front().currencyType == type) {
            return reward->currencyRewards.front().amount;
        }
    }
    return 0;
}

}  // namespace tarnwick
