#pragma once

#include "config/game/game_config_database.h"
#include "config/remote/swrve_resources.h"

namespace tarnwick {

/// The game configurations, with a step after each load at which remote resources could override them.
class SwrveOverrideGameConfigDatabase : public GameConfigDatabase, public ISwrveResourceReceiver {
public:
    void OnSwrveResourcesUpdated() override;

private:
    void OnConfigLoaded(const std::string& name) override;
    /// There is no feed of resources to take values from.
    void UpdateConfigWithSwrveResources(const std::string& /*resourceType*/) {}

    bool _resourcesAvailable = false;
};

}  // namespace tarnwick
