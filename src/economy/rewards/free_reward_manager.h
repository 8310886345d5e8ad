#pragma once

#include <string>
#include <vector>

#include "engine/reflect/function_ref.h"
#include "engine/reflect/ordered_map.h"

namespace tarnwick {

class Fields;

/// A gift that each device gets once.
struct FreeReward {
    std::string ID;
    int Coins = 0;
    int Bucks = 0;

    void Describe(Fields& fields);
};

/// Knows the free rewards on offer, and remembers in the device's preferences which were awarded.
class FreeRewardManager {
public:
    static constexpr const char* AWARDED_REWARDS_KEY = "AWARDED_FREE_REWARDS";
    static constexpr char AWARDED_REWARDS_SEPARATOR = ',';

    static FreeRewardManager& Instance();
    FreeRewardManager();

    /// Offers the built-in reward and those of a JSON list, of which unusable entries are skipped.
    void LoadFreeRewards(const std::string& json);
    /// Calls back for each reward that this device has not had yet.
    void AwardFreeRewards(FunctionRef<void(const FreeReward&)> awardToPlayer);

private:
    OrderedMap<std::string, FreeReward> _availableRewards;
    std::vector<std::string> _awardedRewardIds;
};

}  // namespace tarnwick
