#include <algorithm>
#include <sstream>
#include <string>

#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "core/tween/tween_group.h"
#include "driver/commands/commands.h"
#include "driver/object_query.h"
#include "driver/script.h"
#include "economy/currency/currency_stack.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/pickups/pickup.h"
#include "minigames/frame/play_model.h"
#include "onboarding/onboarding_config.h"
#include "onboarding/onboarding_mediator.h"
#include "onboarding/onboarding_view.h"
#include "profile/player_model.h"
#include "signals/onboarding_funnel.h"
#include "support/game_test.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {
namespace {

// The tutorial as tutorial.play plays it, cut into the stretches that lead to the steps under test.

/// The first game as a desktop plays it, without a pinch.
constexpr const char* kFirstGame = R"(
tap LandingMenu/**/Play
read-dialog Intro
tap ReadyPrompt/**/Start
find life_ring
tap Hud/**/Hint
find lantern
tap Onboarding/Bubble/Continue/Button
)";

/// The first game on a phone, with the pinch in and out.
constexpr const char* kFirstGameOnAPhone = R"(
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
)";

/// From the first game's last finds to the second crime scene's first moment of play.
constexpr const char* kToTheSecondScene = R"(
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

/// From the second crime scene to the arrest, with each suspect's traits shown on the way.
constexpr const char* kToTheArrest = R"(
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
    Play(kFirstGame);
    Play(kToTheSecondScene);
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

TEST_F(StepScriptsTest, AStepReportsItsCutscenesFunnelPointsOnlyWhenTheCutscenePlaysInIt) {
    std::vector<int> funnel;
    const Tracked owner;
    const auto restart = [&] {
        StartAtLandingMenu();
        Shared<ApplicationModel>().EnabledOnboarding = true;
        funnel.clear();
        Shared<AnalyticsOnboardingSignal>().Add(Delegate<int, AnalyticsTutorialSteps>(
            &owner, [&](int index, AnalyticsTutorialSteps /*phase*/) { funnel.push_back(index); }));
    };
    const auto reported = [&](int index) { return std::ranges::find(funnel, index) != funnel.end(); };
    const std::string toTheSecondScene = kToTheSecondScene;
    const auto upTo = [&](const std::string& line) {
        return toTheSecondScene.substr(0, toTheSecondScene.find(line) + line.size());
    };
    const std::string tablet = "read-dialog AfterS1\n";
    const std::string search = "read-dialog Talk\ntap-if Popups/Shown/**/text=Continue\n";

    // The tablet's point follows its cutscene; resumed past that cutscene, the step does not report it again.
    restart();
    Play(kFirstGame);
    Play(upTo(tablet) + "expect-text Onboarding/Bubble/Text tablet\n");
    EXPECT_TRUE(reported(13));
    restart();
    Play("tap LandingMenu/**/Play\nexpect-text Onboarding/Bubble/Text tablet\n");
    EXPECT_FALSE(reported(13));

    // The second scene's point comes as its step waits for the talk's cutscene, and only then.
    Play(upTo(search).substr(upTo(tablet).size()) + "wait-tappable Tablet/**/text=Search\n");
    EXPECT_TRUE(reported(18));
    restart();
    Play("tap LandingMenu/**/Play\nwait-tappable Tablet/**/text=Search\n");
    EXPECT_FALSE(reported(18));
    EXPECT_EQ(LastStep(), TutorialSteps::SuspectIntroduction);
}

TEST_F(StepScriptsTest, ThePinchHintStandsOnItsItemAndGoesAsSoonAsThePinchCounts) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string firstGame = kFirstGameOnAPhone;
    const std::string hint = "expect-text Onboarding/Bubble/Text \"Crab is tiny\"\nwait 1\n";
    Play("dpi 400\n" + firstGame.substr(0, firstGame.find(hint) + hint.size()));

    const auto playModel = Injector::CrossContext().Get<IPlayModel>();
    ASSERT_TRUE(playModel);
    const auto crab = std::ranges::find_if(
        playModel->ActivePool(), [](const Ref<Pickup>& pickup) { return pickup && pickup->Name() == "crab"; });
    ASSERT_NE(crab, playModel->ActivePool().end());
    const auto item = (*crab)->Node().Find("item");
    ASSERT_TRUE(item);
    const Ref<OnboardingPinchAnimation> pinch =
        FindComponent<OnboardingMediator>(Inactive::Include)->View().pinchAnimation;
    ASSERT_TRUE(pinch);
    const Ref<CanvasGroup> shown = pinch->GetComponent<CanvasGroup>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Alpha, 1);
    const Vec2 fingers = ScreenRectOf(*pinch->Node().Parent()).Center();
    const Vec2 target = ScreenRectOf(*item).Center();
    EXPECT_LT((fingers - target).Length(), 8) << "the fingers spread around the crab";

    Play("pinch 50% 50% 200 500 0.3\nexpect-text Onboarding/Bubble/Text \"Tap the Crab\"\n");
    EXPECT_EQ(shown->Alpha, 0);
}

/// The glow of each tray slot that still holds an item: true while one plays.
std::vector<bool> TrayGlows() {
    std::vector<bool> glows;
    for (const Ref<SceneObject>& highlight : FindObjects("Tray/**/Card/Highlight")) {
        if (const Ref<Animator> animator = highlight->GetComponent<Animator>()) {
            glows.push_back(!animator->CurrentState().empty());
        }
    }
    return glows;
}

TEST_F(StepScriptsTest, TheTrayGlowsOnlyWhileTheFirstScenesClosingDialogSpeaks) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string firstGame = kFirstGame;
    const std::string close = "tap Onboarding/Bubble/Continue/Button\n";
    Play(firstGame.substr(0, firstGame.rfind(close)) + "wait-tappable Onboarding/Bubble/Continue/Button\n");
    const std::vector<bool> spoken = TrayGlows();
    ASSERT_FALSE(spoken.empty());
    EXPECT_TRUE(std::ranges::all_of(spoken, std::identity{}));

    // The last round of the glow ends within a second; a glow kept on would redraw the tray every frame.
    Play(close + "wait 1\n");
    const std::vector<bool> played = TrayGlows();
    EXPECT_EQ(played.size(), spoken.size());
    EXPECT_TRUE(std::ranges::none_of(played, std::identity{}));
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

    const std::string firstGame = kFirstGameOnAPhone;
    Play(firstGame.substr(firstGame.find("\nread-dialog Intro")));
    Play(kToTheSecondScene);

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

/// The brightness of a picture's pixels summed over a band across the left of its middle, far from the first
/// spotlight and above the dialog.
long Brightness(const Pixels& shot) {
    long sum = 0;
    for (int y = shot.Height() / 2 - 20; y < shot.Height() / 2 + 20; ++y) {
        for (int x = 0; x < shot.Width() / 2; x += 4) {
            const Color32 pixel = shot.At(x, y);
            sum += pixel.r + pixel.g + pixel.b;
        }
    }
    return sum;
}

constexpr const char* kToTheFirstItem = "tap LandingMenu/**/Play\nread-dialog Intro\ntap ReadyPrompt/**/Start\n";

TEST_F(StepScriptsTest, TheGreyOverlayDarkensTheRoomAroundTheFirstSpotlight) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play(std::string("window 1280x720\n") + kToTheFirstItem);
    game->WaitUntil([] { return SubStep() == "FindYourFirstItem"; }, "the first item's spotlight");
    Play("wait 2\n");
    const auto& view = FindComponent<OnboardingMediator>(Inactive::Include)->View();
    const long dimmed = Brightness(Engine::Get<Renderer>().Screenshot());
    view.overlayImage->SetAlpha(0);
    const long bare = Brightness(Engine::Get<Renderer>().Screenshot());
    // The step's overlay is black at 0.55, which leaves 45 % of the light.
    EXPECT_LT(dimmed, bare * 6 / 10) << "dimmed " << dimmed << ", bare " << bare;
    EXPECT_GT(dimmed, bare * 3 / 10) << "dimmed " << dimmed << ", bare " << bare;
}

/// Where the dialog's paper and portrait lie on the screen once it has come in.
Rect DialogBounds(const OnboardingView& view) {
    Rect bounds = view.rectBackground->transform.WorldBounds();
    if (view.rectCharacter->IsActiveInHierarchy()) {
        bounds = bounds.Union(view.rectCharacter->transform.WorldBounds());
    }
    return bounds;
}

/// Whether the dialog's paper or its portrait, which stands beside the paper's top, covers a part of the screen.
bool DialogCovers(const OnboardingView& view, const Rect& shown) {
    return view.rectBackground->transform.WorldBounds().Overlaps(shown) ||
           (view.rectCharacter->IsActiveInHierarchy() && view.rectCharacter->transform.WorldBounds().Overlaps(shown));
}

TEST_F(StepScriptsTest, TheDialogLeavesInViewWhatItsSpotlightAndArrowShowAtEveryShape) {
    for (const char* window : {"1280x720", "2048x1536", "2400x1080"}) {
        SCOPED_TRACE(window);
        StartAtLandingMenu();
        Shared<ApplicationModel>().EnabledOnboarding = true;
        Play(fmt::format("window {}\n{}", window, kToTheFirstItem));
        game->WaitUntil([] { return SubStep() == "FindYourFirstItem"; }, "the first item's spotlight");
        Play("wait 2\n");
        const auto& view = FindComponent<OnboardingMediator>(Inactive::Include)->View();
        const Rect dialog = DialogBounds(view);
        const Rect hole = view.maskTweenGroupIn->Node().transform.WorldBounds();
        EXPECT_FALSE(dialog.Overlaps(hole)) << "the spotlight on the first item";
        const auto arrow = FindObjects("Onboarding/Arrow/HintsArrow/Image");
        ASSERT_FALSE(arrow.empty());
        EXPECT_FALSE(dialog.Overlaps(arrow.front()->transform.WorldBounds())) << "the arrow";
        // The tray names the item to find, so the first dialog leaves it alone.
        const Rect screen = Rect::FromSize({}, Engine::Display().size);
        EXPECT_GT(dialog.min.y, screen.min.y + screen.Height() * 0.2F) << "the tray along the bottom";
        EXPECT_LE(dialog.max.y, screen.max.y);
        EXPECT_GE(dialog.min.x, screen.min.x);
        EXPECT_LE(dialog.max.x, screen.max.x);
    }
}

/// Where an object of the room lies on the screen.
Rect ScreenBounds(const SceneObject& object) {
    const auto canvas = object.GetComponentInParent<Canvas>();
    const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
    std::optional<Rect> bounds;
    for (const Vec2 corner : object.transform.WorldCorners()) {
        const Vec2 point = WorldToScreen(corner, camera);
        bounds = bounds ? bounds->Union({point, point}) : Rect{point, point};
    }
    return bounds.value_or(Rect{});
}

TEST_F(StepScriptsTest, OnAPhoneThePinchHintStandsOnTheSmallItemAndTheDialogsLeaveItInView) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Play("window 2400x1080\ndpi 400\n");
    const std::string firstGame = kFirstGameOnAPhone;
    Play(firstGame.substr(0, firstGame.find("wait 1\n")));
    Play("wait 1\n");
    const auto& view = FindComponent<OnboardingMediator>(Inactive::Include)->View();
    const auto playModel = Injector::CrossContext().Get<IPlayModel>();
    ASSERT_TRUE(playModel);
    Ref<SceneObject> crab;
    for (const Ref<Pickup>& pickup : playModel->ActivePool()) {
        if (pickup->Name() == "crab") {
            crab = pickup->Node().Find("item");
        }
    }
    ASSERT_TRUE(crab);
    const Ref<SceneObject> hint = view.pinchAnimation->Object();
    const auto hintShown = [&] {
        const auto group = hint->GetComponent<CanvasGroup>();
        return hint->IsActiveInHierarchy() && group && group->Alpha > 0;
    };
    EXPECT_TRUE(hintShown());
    EXPECT_TRUE(ScreenBounds(*crab).Contains(hint->transform.WorldBounds().Center()))
        << "the fingertips spread around the crab";
    EXPECT_FALSE(DialogBounds(view).Overlaps(ScreenBounds(*crab))) << "the dialog about the crab";

    Play("pinch 50% 50% 200 500 0.3\nexpect-text Onboarding/Bubble/Text \"Tap the Crab\"\nwait 1\n");
    EXPECT_FALSE(DialogBounds(view).Overlaps(ScreenBounds(*crab))) << "the zoomed crab";
    Play("find crab\nexpect-text Onboarding/Bubble/Text \"pinch two fingers together\"\nwait 1\n");
    EXPECT_TRUE(hintShown());
    // The fingertips spread wider than the dialog leaves room for on a phone, so they are drawn above it.
    EXPECT_FALSE(DialogBounds(view).Contains(hint->transform.WorldBounds().Center())) << "the hint to pinch out";
    Play("pinch 50% 50% 500 200 0.3\nexpect-text Onboarding/Bubble/Text \"last 2 things\"\n");
    EXPECT_FALSE(hintShown()) << "the hint goes with its dialog";
}

class SuspectCardDialogTest : public StepScriptsTest, public testing::WithParamInterface<const char*> {};

// One game for each shape: the card's dialog leaves the Talk button that its arrow points at in view, beside its
// portrait if there is no room above or below it.
TEST_P(SuspectCardDialogTest, LeavesItsTalkButtonInView) {
    StartAtLandingMenu();
    Shared<ApplicationModel>().EnabledOnboarding = true;
    const std::string toTheSecondScene = kToTheSecondScene;
    const std::string toTheCards = "tap Tablet/**/text=Talk\n";
    Play(fmt::format("window {}\n", GetParam()));
    Play(kFirstGame);
    Play(toTheSecondScene.substr(0, toTheSecondScene.find(toTheCards) + toTheCards.size()));
    game->WaitUntil([] { return SubStep() == "SuspectSelector"; }, "the suspects' cards");
    Play("wait 2\n");
    const auto& view = FindComponent<OnboardingMediator>(Inactive::Include)->View();
    const auto talk = FindObjects("SuspectCard/**/text=Talk");
    ASSERT_FALSE(talk.empty());
    EXPECT_FALSE(DialogCovers(view, talk.front()->transform.WorldBounds()));
    Play("tap SuspectCard/**/text=Talk\n");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SuspectCardDialogTest, testing::Values("1280x720", "2048x1536", "2400x1080"));

}  // namespace
}  // namespace tarnwick
