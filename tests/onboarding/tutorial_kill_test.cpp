#include <gmock/gmock.h>

#include "driver/killed_runs.h"
#include "onboarding/step_scripts_fixture.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// A newcomer's scenes are the tutorial's; what their results show is kept through a kill on their screen, and the
// tutorial goes on after the scene rather than playing it again.
TEST(TutorialKillTest, TheScenesAreKeptThroughAKillOnTheirResults) {
    const std::string firstScene = std::string("include steps/reach_landing_menu.play\n") + kFirstGame;
    const std::string onResults = "find-all\nwait-tappable Results/Continue\n";
    struct Case {
        std::string played;
        std::string afterRestart;
    };
    const std::vector<Case> cases = {
        {firstScene + onResults + "expect-text EconomyBar 10/120\n", R"(read-dialog AfterS1
                                                                        expect-text Onboarding/Bubble/Text tablet
                                                                        expect-text EconomyBar 10/120)"},
        {firstScene + kToTheSecondScene + onResults, R"(read-dialog AfterS2
                                                        tap-if Popups/Shown/**/text=Continue
                                                        tap-if Popups/Shown/**/text=Continue
                                                        tap Tablet/**/text=Examine
                                                        expect-text Onboarding/Bubble/Text "forensic kit")"},
    };
    for (const Case& one : cases) {
        const KilledRuns runs;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(runs.Run(one.played + "kill"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the game crashed"));
        EXPECT_TRUE(runs.Run("include steps/reach_landing_menu.play\ntap LandingMenu/**/Play\n" + one.afterRestart));
    }
}

}  // namespace
}  // namespace tarnwick
