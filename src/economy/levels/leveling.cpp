/*
 * Works out experience and levels from the leveling configuration, where each level's requirement
 * is a field found by its formatted name.
 */
#include "economy/levels/leveling.h"

#include <algorithm>

#include "config/game/play_configs.h"
#include "engine/reflect/fields.h"
#include "localization/composite_format.h"

namespace tarnwick::LevelingVOExtension {

int GetXpEarnedForStarsAttained(const LevelingVO& levelingVO, int stars) {
    constexpr int kMostStars = 5;
    // Counts of -1 and 7 are both treated as 5.
    return levelingVO.XPEarned.For(stars < 0 ? kMostStars : std::min(stars, kMostStars));
}

int GetXPRequirementsForLevel(LevelingVO& levelingVO, int level) {
    const Fields properties = Fields::Of(levelingVO);
    const Field* property = properties.Find(CompositeFormat(levelingVO.XPRequirementsPropertyFormat, level));
    const int* requirement = property ? property->As<int>() : nullptr;
    return requirement ? *requirement : 0;
}

int GetLevelForXP(LevelingVO& levelingVO, int xp) {
    // Stops at the first level whose requirement is not met, so requirements are expected to rise.
    // With 0, 100 and 250 for levels 1 to 3, an experience of 120 gives level 2. An unlisted level
    // needs 0 and is passed over.
    for (int level = 1; level <= levelingVO.MaxLevel; ++level) {
        if (GetXPRequirementsForLevel(levelingVO, level) > xp) {
            return level - 1;
        }
    }
    return std::max(levelingVO.MaxLevel, 1);
}

}  // namespace tarnwick::LevelingVOExtension
