#pragma once

#include <string>
#include <vector>

namespace tarnwick {

struct CommonVO;
struct CrimeSceneResults;

/// The progress of one star.
struct ResultsStarVO {
    int MaxPoints = 0;
    /// Held before the game.
    int CurrentPoints = 0;
    /// Added by the game.
    int PendingPoints = 0;

    int TotalPoints() const { return CurrentPoints + PendingPoints; }
    int PointsToEarnStar() const { return MaxPoints - TotalPoints(); }
    float CurrentFill() const { return FillOf(CurrentPoints); }
    float TotalFill() const { return FillOf(TotalPoints()); }
    bool StarGained() const { return PendingPoints > 0 && PointsToEarnStar() == 0; }

private:
    float FillOf(int points) const {
        return points < MaxPoints ? static_cast<float>(points) / static_cast<float>(MaxPoints) : 1;
    }
};

/// The result of one crime-scene game. All of it has been granted by the time that the results screen shows it.
class IGameResultsModel {
public:
    virtual ~IGameResultsModel() = default;

    /// The combo never drained.
    bool IsPerfectScore = false;
    bool IsHighScore = false;
    int FinalScore = 0;
    int Score = 0;
    int TimeBonus = 0;
    int HintsBonus = 0;
    int Coins = 0;
    int Experience = 0;
    int StarsObtained = 0;
    // Of the first star that is not full; both 0 once all are.
    float PartialStarFill = 0;
    int PointsToNextStar = 0;
    /// For the analytics.
    float PercentageStarsEarned = 0;
    std::string CharacterText;
    std::vector<ResultsStarVO> ResultsStars;
};

/// Each game binds a fresh one.
class GameResultsModel : public IGameResultsModel {};

/// The bonus of an untimed game, which shrinks at one rate in each of the first two minutes and another after them.
int TimeBonusAfter(float secondsElapsed, const CommonVO& config);

/// Pours the final score into the empty `ResultsStars`, on top of what the crime scene held `before`.
void CalculateStarsProgression(IGameResultsModel& results, const CrimeSceneResults& before);

}  // namespace tarnwick
