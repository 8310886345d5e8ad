#pragma once

#include <array>
#include <string>

namespace tarnwick {

class Fields;

/// One value for each number of stars attained, from 0 to 5.
template <class T>
struct ByStars {
    std::array<T, 6> Values{};

    /// Any other count gives the value for no stars.
    T For(int stars) const { return Values[stars >= 0 && stars < std::ssize(Values) ? stars : 0]; }
};

/// The settings of one crime-scene game, for one mode and case.
struct HiddenObjectGameVO {
    std::string Id;
    float ZoomHitZoneLeft = 0;
    float ZoomHitZoneRight = 0;
    float ZoomHitZoneTop = 0;
    float ZoomHitZoneBottom = 0;
    ByStars<int> PercentOfObjectsShown;
    ByStars<int> NoOfObjectsToFind;             ///< Also the number of tiles to swap.
    std::array<int, 5> BasePointsForStar{};     ///< The points that fill each star, the first star first.
    std::array<int, 6> PointsWhenMultiplier{};  ///< The points of a find at each combo level, level 1 first.
    ByStars<int> SecondsForStar;                ///< The time limit of beat the clock.
    ByStars<int> NoOfObjectsShown;              ///< In spot the difference.
    float PercentOfObjectVisible = 0;
    ByStars<float> PieceHeight;
    ByStars<float> PieceWidth;
    int HintsInactivitySeconds = 0;
    float SlowdownBoosterSecondsToDrainMofidier = 0;  ///< Divides the combo's drain time.
    int HintsBoosterNumHints = 0;
    int MultiplierBoosterAppliedMultiplier = 0;
    int WaitSecondsBeforeShowingResults = 0;

    /// 0 for a level that has no points.
    int PointsForMultiplier(int level) const;
    void Describe(Fields& fields);
};

/// The experience that play earns and that levels need.
struct LevelingVO {
    std::string Id;
    ByStars<int> XPEarned;
    int XPEarnedStoryBeat = 0;
    int XPEarnedChapterComplete = 0;
    int MaxLevel = 0;
    /// Filled in with a level, it names the property that holds that level's requirement.
    std::string XPRequirementsPropertyFormat;
    /// The totals for levels 2 to 50, whose properties are "XPRequirementsLevel2" and so on.
    std::array<int, 49> XPRequirements{};

    void Describe(Fields& fields);
};

/// The forensic minigames' settings, for one mode and case.
struct MinigamesVO {
    std::string Id;
    float DustingCompletionRatio = 0;
    float DustingBrushSizeScale = 0;
    int DustingItemScreenPercentage = 0;
    int MinEnergyAmount = 0;
    int MaxEnergyAmount = 0;
    int EnergyTimerSeconds = 0;  ///< Seconds of play for each point of reward lost.

    void Describe(Fields& fields);
};

}  // namespace tarnwick
