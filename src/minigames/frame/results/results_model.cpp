/*
 * Turns time into a bonus and pours a game's final score into the stars. The points held before
 * the game are set first, because the pouring measures what each star still lacks from them.
 */
#include "minigames/frame/results/results_model.h"

#include <algorithm>

#include "case/model/case_model_interface.h"
#include "config/game/common_configs.h"

namespace tarnwick {

namespace {

constexpr int kMinute = 60;

void CalculateCurrentStarsProgression(std::vector<ResultsStarVO>& stars, const CrimeSceneResults& before) {
    // The bound takes in the partly filled star too: 2 stars attained, a partial fill of 0.5 and
    // 1000 points a star give 1000, 1000 and 500.
    for (int index = 0; index < std::ssize(stars) && index <= before.StarsAttained; ++index) {
        const float fill = index < before.StarsAttained ? 1 : std::clamp(before.PartialStarFill, 0.F, 1.F);
        stars[index].CurrentPoints = static_cast<int>(fill * static_cast<float>(stars[index].MaxPoints));
    }
}

void CalculateNextStarsProgression(IGameResultsModel& results, const CrimeSceneResults& before) {
    int points = std::max(results.FinalScore, 0);
    for (int index = std::max(before.StarsAttained, 0); index < std::ssize(results.ResultsStars); ++index) {
        ResultsStarVO& star = results.ResultsStars[index];
        star.PendingPoints = std::min(points, star.PointsToEarnStar());
        points -= star.PendingPoints;
        if (star.PointsToEarnStar() > 0) {
            results.PointsToNextStar = star.PointsToEarnStar();
            // Without a score the earlier fill is kept as it was, since whole points may have cut
            // it: 0.3335 of 1000 points becomes 333, or 0.333.
            results.PartialStarFill = results.FinalScore > 0 ? star.TotalFill() : before.PartialStarFill;
            results.PercentageStarsEarned = star.PendingPoints > 0 ? star.TotalFill() : 0;
            return;
        }
        ++results.StarsObtained;
    }
}

}  // namespace

int TimeBonusAfter(float secondsElapsed, const CommonVO& config) {
    const int seconds = static_cast<int>(secondsElapsed);
    // 150 seconds cost 60 times the first rate, 60 times the second and 30 times the third.
    // Fractions of a second cost nothing.
    const int lost = config.TimeBonusDepletionFirstMinute * std::clamp(seconds, 0, kMinute) +
                     config.TimeBonusDepletionSecondMinute * std::clamp(seconds - kMinute, 0, kMinute) +
                     config.TimeBonusDepletionThirdMinutePlus * std::max(seconds - 2 * kMinute, 0);
    return std::max(config.BaseTimeBonus - lost, 0);
}

void CalculateStarsProgression(IGameResultsModel& results, const CrimeSceneResults& before) {
    CalculateCurrentStarsProgression(results.ResultsStars, before);
    if (before.StarsAttained >= std::ssize(results.ResultsStars)) {
        results.PercentageStarsEarned = 1;
    } else {
        CalculateNextStarsProgression(results, before);
    }
}

}  // namespace tarnwick
