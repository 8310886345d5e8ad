#include "onboarding/step_scripts_fixture.h"

namespace tarnwick {
namespace {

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
