/*
 * Lists the members of the play configurations under their property names, and looks up the points
 * of a combo level. Arrays have no property of their own: each element is listed separately under
 * a numbered name. The number that a list starts from therefore ties array positions to
 * properties, and must agree with how the array is indexed elsewhere.
 */
#include "config/game/play_configs.h"

#include <fmt/core.h>

#include "engine/reflect/fields.h"

namespace tarnwick {
namespace {

/// Lists each value under its own name: the pattern filled in with a number that counts up from `first`.
template <class Values>
void AddNumbered(Fields& fields, fmt::format_string<int> pattern, int first, Values& values) {
    // The array's length decides how many names are made. With "XPEarned{}Stars", `first` 0 and
    // six values, the names run from "XPEarned0Stars" to "XPEarned5Stars".
    for (auto& value : values) {
        fields.Add(fmt::format(pattern, first++), value);
    }
}

}  // namespace

int HiddenObjectGameVO::PointsForMultiplier(int level) const {
    // Levels count from 1 and the array from 0, so level 3 reads element 2. Levels 0 and 7 both
    // give 0, since there are six entries.
    return level >= 1 && level <= std::ssize(PointsWhenMultiplier) ? PointsWhenMultiplier[level - 1] : 0;
}

void HiddenObjectGameVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("ZoomHitZoneLeft", ZoomHitZoneLeft);
    fields.Add("ZoomHitZoneRight", ZoomHitZoneRight);
    fields.Add("ZoomHitZoneTop", ZoomHitZoneTop);
    fields.Add("ZoomHitZoneBottom", ZoomHitZoneBottom);
    AddNumbered(fields, "PercentOfObjectsShownWhen{}Stars", 0, PercentOfObjectsShown.Values);
    AddNumbered(fields, "NoOfObjectsToFindWhen{}Stars", 0, NoOfObjectsToFind.Values);
    // Starts at 1, as there are no base points for zero stars: element 0 is "BasePointsForStar1".
    AddNumbered(fields, "BasePointsForStar{}", 1, BasePointsForStar);
    AddNumbered(fields, "PointsWhenMultiplier{}x", 1, PointsWhenMultiplier);
    // Starts at 0, unlike the base points, because a `ByStars` also has a value for no stars.
    AddNumbered(fields, "SecondsForStar{}", 0, SecondsForStar.Values);
    AddNumbered(fields, "NoOfObjectsShownWhen{}Stars", 0, NoOfObjectsShown.Values);
    AddNumbered(fields, "PieceHeightWhen{}Stars", 0, PieceHeight.Values);
    AddNumbered(fields, "PieceWidthWhen{}Stars", 0, PieceWidth.Values);
    fields.Add("PercentOfObjectVisible", PercentOfObjectVisible);
    fields.Add("HintsInactivitySeconds", HintsInactivitySeconds);
    fields.Add("SlowdownBoosterSecondsToDrainMofidier", SlowdownBoosterSecondsToDrainMofidier);
    fields.Add("HintsBoosterNumHints", HintsBoosterNumHints);
    fields.Add("MultiplierBoosterAppliedMultiplier", MultiplierBoosterAppliedMultiplier);
    fields.Add("WaitSecondsBeforeShowingResults", WaitSecondsBeforeShowingResults);
}

void LevelingVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    AddNumbered(fields, "XPEarned{}Stars", 0, XPEarned.Values);
    fields.Add("XPEarnedStoryBeat", XPEarnedStoryBeat);
    fields.Add("XPEarnedChapterComplete", XPEarnedChapterComplete);
    fields.Add("MaxLevel", MaxLevel);
    fields.Add("XPRequirementsPropertyFormat", XPRequirementsPropertyFormat);
    // Level 1 has no requirement, so element 0 belongs to level 2 and element 48 to level 50.
    AddNumbered(fields, "XPRequirementsLevel{}", 2, XPRequirements);
}

void MinigamesVO::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("DustingCompletionRatio", DustingCompletionRatio);
    fields.Add("DustingBrushSizeScale", DustingBrushSizeScale);
    fields.Add("DustingItemScreenPercentage", DustingItemScreenPercentage);
    fields.Add("MinEnergyAmount", MinEnergyAmount);
    fields.Add("MaxEnergyAmount", MaxEnergyAmount);
    fields.Add("EnergyTimerSeconds", EnergyTimerSeconds);
}

}  // namespace tarnwick
