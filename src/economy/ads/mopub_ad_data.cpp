/*
 * Maps a rewarded video's settings to their data keys, and finds the entity that holds the
 * settings of a location.
 */
#include "economy/ads/mopub_ad_data.h"

#include <algorithm>

#include "engine/reflect/fields.h"

namespace tarnwick {

void MopubAdData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("enabled", enabled);
    fields.Add("adLocation", adLocation);
    fields.Add("locationId", locationId);
    fields.Add("iOSTabletUnitId", iOSTabletUnitId);
    fields.Add("iOSPhoneUnitId", iOSPhoneUnitId);
    fields.Add("androidTabletUnitId", androidTabletUnitId);
    fields.Add("androidPhoneUnitId", androidPhoneUnitId);
    fields.Add("levelLimit", levelLimit);
    fields.Add("availableForKids", availableForKids);
    fields.Add("rewardLimitsPerDay", rewardLimitsPerDay);
}

// Walks the rows in their sorted order, so the first of two rows for the same location wins.
std::shared_ptr<Entity> MopubAdDatabase::Find(AdsLocation location) const {
    const auto row = std::ranges::find(SortedEntities, location, [](const std::shared_ptr<Entity>& entity) {
        // Each row must carry a MopubAdData, because the search reads its location directly.
        return entity->GetComponent<MopubAdData>()->adLocation;
    });
    return row == SortedEntities.end() ? nullptr : *row;
}

}  // namespace tarnwick
