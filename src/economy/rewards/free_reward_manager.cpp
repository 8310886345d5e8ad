#include "economy/rewards/free_reward_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/fields.h"
#include "frame/json/tarnwick_json_adapter.h"

namespace tarnwick {
namespace {

/// The list comes from outside. An id that holds the separator could never be found among the awarded ones.
bool IsUsable(const FreeReward& reward) {
    return !reward.ID.empty() && reward.ID.find(FreeRewardManager::AWARDED_REWARDS_SEPARATOR) == std::string::npos &&
           reward.Coins >= 0 && reward.Bucks >= 0;
}

std::vector<FreeReward> ReadRewards(const std::string& json) {
    try {
        return json.empty() ? std::vector<FreeReward>()
                            : TarnwickJsonAdapter().JsonDecode<std::vector<FreeReward>>(json);
    } catch (const JsonError& error) {
        Log::Warning("The list of free rewards is unreadable: {}", error.what());
        return {};
    }
}

}  // namespace

void FreeReward::Describe(Fields& fields) {
    fields.Add("id", ID);
    fields.Add("coins", Coins);
    fields.Add("bucks", Bucks);
}

FreeRewardManager& FreeRewardManager::Instance() {
    return Engine::Get<FreeRewardManager>();
}

FreeRewardManager::FreeRewardManager() {
    std::istringstream stored(Engine::Get<Preferences>().GetString(AWARDED_REWARDS_KEY));
    for (std::string id; std::getline(stored, id, AWARDED_REWARDS_SEPARATOR);) {
        _awardedRewardIds.push_back(id);
    }
    LoadFreeRewards({});
}

void FreeRewardManager::LoadFreeRewards(const std::string& json) {
    const FreeReward firstBoot{.ID = "FIRST_BOOT_FREE_REWARD", .Coins = 500, .Bucks = 200};
    _availableRewards = {{firstBoot.ID, firstBoot}};
    for (const FreeReward& reward : ReadRewards(json)) {
        if (IsUsable(reward)) {
            _availableRewards.emplace(reward.ID, reward);
        }
    }
}

void FreeRewardManager::AwardFreeRewards(const std::vector<std::string>& awardedToPlayer,
                                         FunctionRef<void(const FreeReward&)> awardToPlayer) {
    for (const auto& [id, reward] : _availableRewards) {
        if (std::ranges::count(_awardedRewardIds, id) == 0 && std::ranges::count(awardedToPlayer, id) == 0 &&
            std::ranges::count(_awardedSinceStart, id) == 0) {
            _awardedSinceStart.push_back(id);
            awardToPlayer(reward);
        }
    }
}

void FreeRewardManager::RememberAwarded(const std::vector<std::string>& savedAwardedIds) {
    const std::size_t awardedBefore = _awardedRewardIds.size();
    for (const std::string& id : savedAwardedIds) {
        if (std::ranges::count(_awardedRewardIds, id) == 0) {
            _awardedRewardIds.push_back(id);
        }
    }
    if (_awardedRewardIds.size() > awardedBefore) {
        auto& preferences = Engine::Get<Preferences>();
        const std::string_view separator(&AWARDED_REWARDS_SEPARATOR, 1);
        preferences.SetString(AWARDED_REWARDS_KEY, fmt::to_string(fmt::join(_awardedRewardIds, separator)));
        preferences.Save();
    }
}

}  // namespace tarnwick
