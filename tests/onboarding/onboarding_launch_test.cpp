/*
 * Runs OnboardingToMainMenuCommand against a table of player states and checks which of two
 * signals it dispatches. Both signals are replaced in the cross context before the command runs,
 * and their listeners write the outcome into one string that each row compares.
 */
#include "frame/lifecycle/application_model.h"
#include "onboarding/onboarding_commands.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "signals/investigation_signals.h"
#include "signals/onboarding_signals.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class OnboardingLaunchTest : public GameTest, public Tracked {};

TEST_F(OnboardingLaunchTest, OnlyAPlayerWhoHasDoneNoneOfTheTutorialBeginsItOnTheCaseScreen) {
    StartAtLandingMenu();
    WaitFor(RunCommands<InitializePlayerProfileCommand>());
    // Signals of their own, so that nothing loads.
    const auto mainMenu = std::make_shared<StartMainMenuSignal>();
    const auto begin = std::make_shared<OnboardingBeginSignal>();
    Injector::CrossContext().Bind<StartMainMenuSignal>().ToValue(mainMenu);
    Injector::CrossContext().Bind<OnboardingBeginSignal>().ToValue(begin);
    std::string opened;
    mainMenu->Add(this, [&] { opened = "case screen"; });
    begin->Add(this, [&] { opened = "tutorial"; });

    struct Case {
        bool onboarding;
        TutorialSteps lastStep;
        const char* opens;
    };
    const Case cases[] = {
        {true, TutorialSteps::None, "tutorial"},
        {true, TutorialSteps::HOGSceneIntroduction, "case screen"},
        {true, TutorialSteps::ArrestSuspectIntroduction, "case screen"},
        {false, TutorialSteps::None, "case screen"},
    };
    for (const Case& c : cases) {
        // Flag and last step are both written for each row, so no row leans on what the one before
        // it left.
        Shared<ApplicationModel>().EnabledOnboarding = c.onboarding;
        Shared<PlayerModel>().Properties().LastCompletedTutorialStep = c.lastStep;
        // Rows two and three both expect the case screen; without this, a third run that
        // dispatched nothing would pass on the second's leftover.
        opened.clear();
        WaitFor(RunCommands<OnboardingToMainMenuCommand>());
        EXPECT_EQ(opened, c.opens) << c.onboarding << " " << EnumName(c.lastStep);
    }
}

}  // namespace
}  // namespace tarnwick
