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
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "profile/player_model.h"
#include "support/game_test.h"
#include "ui_kit/zoom/zoom_service_interface.h"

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

/// On a phone, up to the second crime scene's first moment of play.
constexpr const char* kIntoTheSecondScene = R"(
tap LandingMenu/**/Play
read-dialog Intro
tap ReadyPrompt/**/Start
find life_ring
tap Hud/**/Hint
find lantern
expect-text Onboarding/Bubble/Text "Crab is tiny"
wait 1
pinch 50% 50% 200 500 0.3
find crab
expect-text Onboarding/Bubble/Text "pinch two fingers together"
wait 1
pinch 50% 50% 500 200 0.3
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

TEST_F(StepScriptsTest, TheSecondSceneCoachesAZoomWhenItsInGameSubStepsAreConfigured) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    // A phone: the zoom is taught, and the first game's pinch on the way there too.
    Play("dpi 400\n");
    auto& model = Shared<OnboardingModel>();
    Play("tap LandingMenu/**/Play\nwait-for OnboardingContextView\n");
    model.SubSteps[TutorialSteps::SelectCrimeSceneIntroduction] = {
        "None",       "TaskListCrimeScene", "CrimeSceneSelector",
        "PrepareHOG", "PinchSecondHOG",     "FindAllItemLeftInecondHOG",
        "Complete"};
    OnboardingConfigProperty pinch;
    for (const char* id : {"ID_TUTORIAL_PINCH_IN", "ID_TUTORIAL_TAP_ZOOMED", "ID_TUTORIAL_PINCH_OUT"}) {
        pinch.Dialog.push_back({.DialogID = id});
    }
    model.SubStepsConfig.insert_or_assign("PinchSecondHOG", pinch);
    OnboardingConfigProperty rest;
    rest.Dialog.push_back({.DialogID = "ID_TUTORIAL_FIND_THE_REST"});
    model.SubStepsConfig.insert_or_assign("FindAllItemLeftInecondHOG", rest);

    const std::string toTheScene = kIntoTheSecondScene;
    Play(toTheScene.substr(toTheScene.find("\nread-dialog Intro")));

    // The room has no script of its own, so the test names the item that the zoom is taught on.
    const auto playModel = Injector::CrossContext().Get<IPlayModel>();
    ASSERT_TRUE(playModel && !playModel->ActivePool().empty());
    const std::string item = playModel->ActivePool().front()->Name();
    playModel->ActiveOverrides = {item};
    FindComponent<OnboardingMediator>(Inactive::Include)->NextSubState();
    EXPECT_EQ(SubStep(), "PinchSecondHOG");

    Play("expect-text Onboarding/Bubble/Text \"Spread two fingers\"\nwait 1\npinch 50% 50% 200 260 3\nwait 1\n");
    EXPECT_EQ(SubStep(), "PinchSecondHOG");
    Play("pinch 50% 50% 200 500 0.3\nexpect-text Onboarding/Bubble/Text \"There it is\"\nfind " + item + "\n");
    Play("expect-text Onboarding/Bubble/Text \"pinch two fingers together\"\nwait 1\npinch 50% 50% 500 200 0.3\n");
    Play("expect-text Onboarding/Bubble/Text \"Find the last\"\ntap Onboarding/Bubble/Continue/Button\n");
    // The game is the player's again: every item of the pool can be found, and the room zooms.
    EXPECT_EQ(SubStep(), "FindAllItemLeftInecondHOG");
    Play("wait 1\n");
    for (const Ref<Pickup>& pickup : playModel->ActivePool()) {
        EXPECT_TRUE(pickup->IsActive) << pickup->Name();
    }
    EXPECT_TRUE(Injector::CrossContext().Get<IZoomService>()->ZoomEnabled());
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
}

}  // namespace
}  // namespace tarnwick
