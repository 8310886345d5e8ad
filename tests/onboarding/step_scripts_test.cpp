#include <sstream>
#include <string>

#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "economy/currency/currency_stack.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "onboarding/onboarding_config.h"
#include "profile/player_model.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

// The tutorial as tutorial.play plays it, cut into the stretches that lead to the steps under test.
constexpr const char* kToTheArrest = R"(
tap LandingMenu/**/Play
read-dialog Intro
tap ReadyPrompt/**/Start
find life_ring
tap Hud/**/Hint
find lantern
tap Onboarding/Bubble/Continue/Button
find-all
wait-for Results/Rewards
wait-gone Results/Skip
tap-if Popups/Shown/**/Buttons/* 2
tap-if Popups/Shown/**/Buttons/* 2
tap Results/Continue
read-dialog AfterS1
tap Onboarding/Bubble/Continue/Button
tap Tablet/**/text=Analyse
tap LaboratoryCard/**/text=Analyse
tap LaboratoryCard/**/text=Collect
read-dialog LabResult
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Talk
tap SuspectCard/**/text=Talk
read-dialog Talk
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Search
tap SceneCard/**/Play
tap ReadyPrompt/**/Start
wait-gone ReadyPrompt
find-all
wait-for Results/Rewards
wait-gone Results/Skip
tap-if Popups/Shown/**/Buttons/* 2
tap-if Popups/Shown/**/Buttons/* 2
tap Results/Continue
read-dialog AfterS2
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Examine
tap ForensicCard/**/Examine
tap Popups/Shown/**/text=Ready!
dust
tap Results/**/Continue
read-dialog ForensicResult
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap Tablet/**/text=Accuse
tap Onboarding/Bubble/Continue/Button
tap SuspectCard/**/Open
tap Onboarding/Bubble/Continue/Button
tap Suspects**/Next
tap Onboarding/Bubble/Continue/Button
tap SuspectCard/Close
tap Onboarding/Bubble/Continue/Button
wait-tappable SuspectCard/**/text=Accuse@2
)";

constexpr const char* kToTheUnlock = R"(
wait-for Verdict/Guilty
read-dialog Arrest
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
tap-if Popups/Shown/**/text=Continue
wait-tappable Tablet/**/text=Unlock
)";

class StepScriptsTest : public GameTest {
protected:
    void Play(const std::string& text) {
        std::istringstream script(text);
        for (const ScriptStep& step : ParseScript(script, "tutorial.play")) {
            AllCommands().Run(*game, step);
        }
    }

    static TutorialSteps LastStep() { return Shared<PlayerModel>().Properties().LastCompletedTutorialStep; }
    static std::string SubStep() { return Shared<OnboardingModel>().CurrentSubStep(); }

    /// Makes something of the case cost more stars than any player has by then, or free again.
    static void SetStarPrice(ICaseComponentModel& component, int stars) {
        auto& costing = dynamic_cast<ICosting&>(*component.CaseComponentVO());
        costing.SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, stars));
    }

    /// The popup that announces missing stars, closed as a player closes it.
    void DismissMissingStars() { Play("tap-if Popups/Shown/**/Buttons/* 3\ntap-if Popups/Shown/**/Close 2\nwait 1\n"); }
};

TEST_F(StepScriptsTest, TooFewStarsForTheArrestOrTheNextCaseKeepTheStepWithInputFree) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(kToTheArrest);

    // An accusation that the stars cannot pay for is no accusation: the step waits for the next, and lets it be made.
    const auto caseModel = Shared<GameModel>().GetCase("regatta_cup");
    ASSERT_TRUE(caseModel);
    const auto culprit = caseModel->GetCulprit();
    ASSERT_TRUE(culprit);
    SetStarPrice(*culprit, 99);
    Play("tap SuspectCard/**/text=Accuse@2\n");
    DismissMissingStars();
    EXPECT_NE(culprit->StateValue(), CaseComponentState::Completed);
    EXPECT_EQ(SubStep(), "MakeTheArrest");
    EXPECT_EQ(LastStep(), TutorialSteps::ForensicKitIntroduction);
    SetStarPrice(*culprit, 0);
    Play("tap MainMenu/**/text=Suspects\ntap SuspectCard/**/text=Accuse@2\n");
    Play(kToTheUnlock);
    EXPECT_EQ(LastStep(), TutorialSteps::ArrestSuspectIntroduction);

    // The next case stays locked while its stars are short, so the step is not saved as done.
    const auto nextCase = Shared<GameModel>().GetCase("music_hall");
    ASSERT_TRUE(nextCase);
    SetStarPrice(*nextCase, 99);
    Play("tap Tablet/**/text=Unlock\n");
    DismissMissingStars();
    EXPECT_FALSE(caseModel->IsNextCaseUnlocked.GetValue());
    EXPECT_EQ(LastStep(), TutorialSteps::ArrestSuspectIntroduction);
    Play("tap MainMenu/**/text=Tasks\nwait-tappable Tablet/**/text=Unlock\n");
    SetStarPrice(*nextCase, 1);
    Play("tap Tablet/**/text=Unlock\nwait-for SagaMap\n");
    EXPECT_EQ(Shared<PlayerModel>().Properties().LastUnlockedCaseId, "music_hall");
    EXPECT_EQ(LastStep(), TutorialSteps::UnlockNewCase);
}

}  // namespace
}  // namespace tarnwick
