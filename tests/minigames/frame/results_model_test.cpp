/*
 * Checks the arithmetic of the results with plain values and no engine: the bonus left after a
 * time of play, and the stars that a score fills.
 */
#include "minigames/frame/results/results_model.h"

#include <gtest/gtest.h>

#include "case/model/case_model_interface.h"
#include "config/game/common_configs.h"

namespace tarnwick {

namespace {

TEST(ResultsModelTest, TheTimeBonusShrinksByTheMinuteAndNeverBelowZero) {
    CommonVO config;
    config.BaseTimeBonus = 20000;
    config.TimeBonusDepletionFirstMinute = 100;
    config.TimeBonusDepletionSecondMinute = 60;
    config.TimeBonusDepletionThirdMinutePlus = 30;
    // Only whole seconds cost points, so 60.9 counts as 60: 20000 - 60 * 100 = 14000. Second 61
    // takes 60 more, and 120 seconds leave 14000 - 60 * 60 = 10400, after which a second takes 30.
    // A time below zero costs nothing.
    const std::pair<float, int> cases[] = {{-1, 20000},  {0.9F, 20000}, {60.9F, 14000}, {61, 13940},
                                           {120, 10400}, {121, 10370},  {3600, 0}};
    for (const auto& [seconds, bonus] : cases) {
        EXPECT_EQ(TimeBonusAfter(seconds, config), bonus) << seconds;
    }
}

TEST(ResultsModelTest, PointsFillTheStarsOnTopOfTheScenesProgress) {
    struct Case {
        const char* what;
        int starsBefore;
        float fillBefore;
        int score;
        int obtained;
        float fill;
        int pointsToNext;
    };
    // The third star takes 1000 points, so half of it stands for 500 already earned. With 1700
    // more that makes 2200: 1000 complete the star, and the 1200 left are 0.6 of the fourth star's
    // 2000, with 800 to go.
    const Case cases[] = {
        {"within a star", 2, 0.5F, 300, 0, 0.8F, 200},
        {"into the next star", 2, 0.5F, 1700, 1, 0.6F, 800},
        {"no score keeps the progress", 2, 0.5F, 0, 0, 0.5F, 500},
        {"an exact fill leaves the whole next star", 2, 0.5F, 500, 1, 0, 2000},
        {"points beyond the last star are dropped", 0, 0, 99999, 5, 0, 0},
        {"all earned before", 5, 0, 700, 0, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        GameResultsModel results;
        results.FinalScore = each.score;
        results.ResultsStars = {{100}, {500}, {1000}, {2000}, {4000}};

        CalculateStarsProgression(results, {.StarsAttained = each.starsBefore, .PartialStarFill = each.fillBefore});

        EXPECT_EQ(results.StarsObtained, each.obtained);
        // Only the stars gained by this score are flagged, not those held before.
        EXPECT_EQ(std::ranges::count_if(results.ResultsStars, &ResultsStarVO::StarGained), each.obtained);
        EXPECT_FLOAT_EQ(results.PartialStarFill, each.fill);
        EXPECT_EQ(results.PointsToNextStar, each.pointsToNext);
    }
}

}  // namespace

}  // namespace tarnwick
