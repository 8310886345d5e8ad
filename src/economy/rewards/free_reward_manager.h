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

/// Knows the free rewards on offer, and remembers in the device's preferences which were awarded. The player's profile
/// records a reward together with what it brought; the device remembers it only once that profile is saved, so that
/// a crash in between neither loses the reward nor gives it twice.
class FreeRewardManager {
public:
    static constexpr const char* AWARDED_REWARDS_KEY = "AWARDED_FREE_REWARDS";
    static constexpr char AWARDED_REWARDS_SEPARATOR = ',';

    static FreeRewardManager& Instance();
    FreeRewardManager();

    /// Offers the built-in reward and those of a JSON list, of which unusable entries are skipped.
    void LoadFreeRewards(const std::string& json);
    /// Calls back for each reward that neither this device nor the player has had yet.
    void AwardFreeRewards(const std::vector<std::string>& awardedToPlayer,
                          FunctionRef<void(const FreeReward&)> awardToPlayer);
    /// Remembers for the device the rewards that a saved profile records.
    void RememberAwarded(const std::vector<std::string>& savedAwardedIds);

private:
    OrderedMap<std::string, FreeReward> _availableRewards;
    /// As the preferences hold them.
    std::vector<std::string> _awardedRewardIds;
    /// Awarded since the start, and perhaps not saved yet.
    std::vector<std::string> _awardedSinceStart;
};

}  // namespace tarnwick
