#pragma once

namespace tarnwick {

struct LevelingVO;

namespace LevelingVOExtension {

/// Any count but 0 to 4 earns what five stars do.
int GetXpEarnedForStarsAttained(const LevelingVO& levelingVO, int stars);
/// The total experience that a level needs; 0 for one that the configuration does not list, such as the first.
int GetXPRequirementsForLevel(LevelingVO& levelingVO, int level);
int GetLevelForXP(LevelingVO& levelingVO, int xp);

}  // namespace LevelingVOExtension
}  // namespace tarnwick
