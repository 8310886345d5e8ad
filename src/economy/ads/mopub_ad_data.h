#pragma once

#include <string>
#include <vector>

#include "config/remote/swrve_database.h"
#include "signals/ads_location.h"

namespace tarnwick {

/// One place where a rewarded video may be offered. Its entity also carries the `RewardData` of watching.
class MopubAdData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    bool enabled = false;
    AdsLocation adLocation = AdsLocation::None;
    /// The id under which the profile counts this place's views.
    std::string locationId;
    std::string iOSTabletUnitId;
    std::string iOSPhoneUnitId;
    std::string androidTabletUnitId;
    std::string androidPhoneUnitId;
    int levelLimit = 0;
    bool availableForKids = false;
    std::vector<int> rewardLimitsPerDay;
};

/// The rewarded videos of the static data.
class MopubAdDatabase : public SwrveDatabase<MopubAdData> {
public:
    MopubAdDatabase() : SwrveDatabase(SwrveResourceType::MopubAds) {}

    /// Null if the location has no row.
    std::shared_ptr<Entity> Find(AdsLocation location) const;
};

}  // namespace tarnwick
