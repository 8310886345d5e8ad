/*
 * Runs the override step, whose body is empty, for loaded configurations when resources arrive,
 * and after later loads from then on.
 */
#include "config/remote/swrve_override_game_config_database.h"

namespace tarnwick {

void SwrveOverrideGameConfigDatabase::OnSwrveResourcesUpdated() {
    // Stays set, so a configuration that is still null below gets its step from `OnConfigLoaded`
    // once it is loaded.
    _resourcesAvailable = true;
    const auto revisit = [this](const auto& config, const char* name) {
        if (config) {
            UpdateConfigWithSwrveResources(name);
        }
    };
    revisit(CommonConfig, GameConfigs::Common);
    revisit(TextConfig, GameConfigs::Text);
    revisit(AnimationsConfig, GameConfigs::Animations);
    revisit(LevelingConfig, GameConfigs::Leveling);
    revisit(MinigamesConfig, GameConfigs::Minigames);
    revisit(RateThisAppConfig, GameConfigs::RateThisApp);
}

void SwrveOverrideGameConfigDatabase::OnConfigLoaded(const std::string& name) {
    if (_resourcesAvailable) {
        UpdateConfigWithSwrveResources(name);
    }
}

}  // namespace tarnwick
