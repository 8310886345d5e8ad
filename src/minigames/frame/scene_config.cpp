/*
 * Describes the scene configuration's fields for reading and checks the values. Validate throws at
 * the first faulty entry and changes nothing.
 */
#include "minigames/frame/scene_config.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/fields.h"

namespace tarnwick {

void GameSceneConfigProperty::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Difficulty", Difficulty);
    fields.Add("Star", Star);
    fields.Add("Tags", Tags);
}

void GameSceneConfig::Describe(Fields& fields) {
    fields.Add("ConfigProperties", ConfigProperties);
    fields.Add("Percent", Percent);
}

void GameSceneConfig::Validate() const {
    for (const GameSceneConfigProperty& property : ConfigProperties) {
        if (property.Star < 0) {
            throw std::runtime_error("The scene's configuration gives a negative star to " + property.Id);
        }
    }
    // The row's index is the number of stars, and a row needs at least one entry more than that:
    // row 0 needs 1, row 2 needs 3.
    for (std::size_t stars = 0; stars < Percent.size(); ++stars) {
        const std::vector<int>& row = Percent[stars];
        // The size test must come first. It catches an empty row, for which min and max are
        // undefined.
        if (row.size() <= stars || std::ranges::min(row) < 0 || std::ranges::max(row) > 100) {
            throw std::runtime_error(
                fmt::format("The scene's configuration has faulty percentages for {} stars", stars));
        }
    }
}

void GameSceneConfigItemsOverride::Describe(Fields& fields) {
    fields.Add("Type", Type);
    fields.Add("Stars", Stars);
    fields.Add("Items", Items);
}

void GameSceneConfigOverride::Describe(Fields& fields) {
    fields.Add("GameplayModeType", GameplayModeType);
    fields.Add("ItemsOverrides", ItemsOverrides);
}

}  // namespace tarnwick
