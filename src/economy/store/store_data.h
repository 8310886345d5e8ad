#pragma once

#include <string>

#include "config/remote/swrve_database.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

/// A pack of energy consumables sold for bucks. Its entity's `PriceData` is the price, and its `RewardData` lists the
/// consumables, one line for each kind.
class EnergyPackData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// The name that analytics report.
    std::string packName;
};

/// Marks a consumable: the first line of its entity's `PriceData` names the consumable used up, and the first line of
/// its `RewardData` the energy that it gives.
class EnergyConsumableData : public ComponentBase {
public:
    void Describe(Fields& fields) override;
};

/// A pack of coins, sold at its entity's `PriceData`.
class SoftCurrencyPackData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    bool isBestValue = false;
    /// The name that analytics report.
    std::string packName;
};

class EnergyPackDatabase : public SwrveDatabase<EnergyPackData> {
public:
    EnergyPackDatabase() : SwrveDatabase(SwrveResourceType::EnergyPack) {}
};

class EnergyConsumableDatabase : public SwrveDatabase<EnergyConsumableData> {
public:
    EnergyConsumableDatabase() : SwrveDatabase(SwrveResourceType::EnergyConsumable) {}

    /// The energy that one consumable of the type gives; 0 when no row uses it up.
    int GetEnergyQuantityByCurrency(CurrencyType type) const;
};

class SoftCurrencyPackDatabase : public SwrveDatabase<SoftCurrencyPackData> {
public:
    SoftCurrencyPackDatabase() : SwrveDatabase(SwrveResourceType::SoftCurrency) {}
};

}  // namespace tarnwick
