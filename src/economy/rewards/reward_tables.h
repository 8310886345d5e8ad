#pragma once

#include "config/remote/swrve_database.h"

namespace tarnwick {

/// Marks an entity of the static data as a gift.
class GiftData : public ComponentBase {};

/// Marks an entity of the static data as one day's reward.
class DailyRewardData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    int sequenceNb = 0;
};

/// The gifts. They are loaded with the static data, but no rule reads them.
class GiftDatabase : public SwrveDatabase<GiftData> {
public:
    GiftDatabase() : SwrveDatabase(SwrveResourceType::Gift) {}
};

/// The daily rewards. They are loaded with the static data, but no rule reads them.
class DailyRewardDatabase : public SwrveDatabase<DailyRewardData> {
public:
    DailyRewardDatabase() : SwrveDatabase(SwrveResourceType::DailyReward) {}
};

}  // namespace tarnwick
