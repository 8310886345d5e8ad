#include <gmock/gmock.h>

#include "driver/killed_runs.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// What the results show as won is in the save while they show it: a kill there keeps the scene's stars, coins and
// experience, and Continue after the restart pays nothing again.
TEST(ResultsKillTest, WhatTheResultsShowAsWonIsKeptThroughAKillOnTheResultsScreen) {
    const KilledRuns runs;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(runs.Run(R"(include steps/reach_first_crime_scene.play
                             tap SceneCard/**/Play
                             include steps/start_game.play
                             find-all
                             wait-tappable Results/Continue
                             expect-text EconomyBar 10/120
                             kill)"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the game crashed"));

    // The dialog after the scene, rather than the case's opening, and its task's reward added once.
    EXPECT_TRUE(runs.Run(R"(include steps/open_first_case.play
                            skip-dialog AfterS1
                            tap CaseProgression/**/Continue
                            expect-text EconomyBar 25/120
                            expect-text EconomyBar 578)"));
}

}  // namespace
}  // namespace tarnwick
