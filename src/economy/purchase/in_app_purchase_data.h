#pragma once

#include <string>

#include "config/remote/swrve_database.h"

namespace tarnwick {

/// A product sold for real money. Its entity also carries the `RewardData` that buying it grants.
class InAppPurchaseData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    /// The purchasing side turns it into the app store's product id.
    std::string packageSuffix;
    /// Offered to players below the age gate.
    bool showToKids = true;
    /// Offered to players at or above the age gate.
    bool showToAdults = false;
    /// Sold by its own offer, never listed in the store.
    bool isStarterPack = false;
};

/// The products of the static data.
class InAppPurchaseDatabase : public SwrveDatabase<InAppPurchaseData> {
public:
    InAppPurchaseDatabase() : SwrveDatabase(SwrveResourceType::InAppPurchase) {}
};

}  // namespace tarnwick
