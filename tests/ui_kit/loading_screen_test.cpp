/*
 * Runs the loading cover, its tips, the growing dots and the modal loading sign inside a whole
 * game that starts at the landing menu. The fixture records the direction of each
 * StartTransitionSignal in `requests`, so a test can tell a transition that was carried out from
 * one that was skipped. Commands return promises, which a test either waits out or steps beside
 * frame by frame to look at the states in between. One parameterized suite measures the drawn
 * shapes against the tip at several screen sizes.
 */
#include <algorithm>
#include <set>

#include "config/game_config_database_interface.h"
#include "driver/object_query.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/views/screen_targets.h"
#include "profile/player_model.h"
#include "support/game_test.h"
#include "ui_kit/flow/cutscene_service_interface.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/loading/loading_screen.h"
#include "ui_kit/loading/transition_views.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

using enum TransitionDirection;

// Only GetCutsceneCount and IsCutscenePlaying are given answers, by the one test that binds this
// mock.
class MockCutsceneService : public ICutsceneService {
public:
    MOCK_METHOD(bool, IsCutscenePlaying, (), (const, override));
    MOCK_METHOD(Signal<>&, CurrentCutsceneCompleted, (), (override));
    MOCK_METHOD(void, Enable, (), (override));
    MOCK_METHOD(void, Disable, (), (override));
    MOCK_METHOD(void, RequestCutscene, (const std::shared_ptr<ICutsceneModel>&), (override));
    MOCK_METHOD(int, GetCutsceneCount, (), (const, override));
    MOCK_METHOD(void, Reset, (), (override));
};

class LoadingScreenTest : public GameTest {
protected:
    void SetUp() override {
        StartAtLandingMenu();
        // Added after the landing menu has started, so whatever was dispatched before this line is
        // missing from `requests`. The type and the flag of the signal are dropped.
        Shared<StartTransitionSignal>().Add(
            [this](TransitionType, TransitionDirection direction, bool) { requests.push_back(direction); });
    }

    /// Closes the cover and opens it again, and answers the tip that it showed.
    std::string NextTip() {
        // The tip is read only once the cover has closed completely, and the second wait leaves
        // the cover open, so calls can follow one another directly.
        WaitFor(RunCommands<TransitionOutCommand>());
        const auto tips = FindObjects("Cover/Content/Tip");
        // No tip object and a tip with an empty text both come out as "", so callers cannot tell
        // these two apart.
        std::string tip = tips.empty() ? "" : TextsOf(*tips[0]).at(0);
        WaitFor(RunCommands<TransitionInCommand>());
        return tip;
    }

    // Directions in order of dispatch; ElementsAre compares the whole history, so an extra or
    // missing transition fails.
    std::vector<TransitionDirection> requests;
};

TEST_F(LoadingScreenTest, TransitionsWaitTheirTurnAndSkipWhatIsDoneAlready) {
    // The cover is open already, so this resolves at once and adds nothing to `requests`.
    EXPECT_TRUE(RunCommands<TransitionInCommand>().IsResolved());

    const Promise<> covered = RunCommands<TransitionOutCommand>();
    // Two frames bring the game into the middle of the closing, so the next sequence is asked for
    // while a transition still runs.
    game->Step(2);
    const Promise<> revealed = RunCommands<TransitionOutCommand, TransitionInCommand>();
    EXPECT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
    WaitFor(covered);
    // Two TransitionOutCommands have been given by now, yet there is one Out: the second finds its
    // work done. The In has not been dispatched either, as it waits its turn.
    EXPECT_THAT(requests, testing::ElementsAre(Out));

    WaitFor(revealed);
    EXPECT_THAT(requests, testing::ElementsAre(Out, In));
    WaitForLandingMenu();
}

TEST_F(LoadingScreenTest, NeitherATouchNorBackGetsPastTheCoverUntilItIsFullyOpen) {
    int quitRequests = 0;
    // With its bound chains gone the signal reaches just the counter added below, and no quit
    // confirmation opens over the button.
    Shared<QuitApplicationConfirmationSignal>().BoundChains().Clear();
    Shared<QuitApplicationConfirmationSignal>().Add([&] { ++quitRequests; });

    const Promise<> revealed = RunCommands<TransitionOutCommand, TransitionInCommand>();
    while (revealed.IsPending()) {
        ASSERT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
        ASSERT_EQ(quitRequests, 0);
        // Back also has to advance the game, since nothing else in this loop does.
        game->Back();
    }

    // The last Back of the loop is followed by no check and may arrive when the cover has just
    // opened, so counting starts afresh.
    quitRequests = 0;
    WaitForLandingMenu();
    game->Back();
    EXPECT_EQ(quitRequests, 1);
}

TEST_F(LoadingScreenTest, TheDotsOfALabelGrowOnBothSidesAndStartAgain) {
    const auto label = Instantiate(Template::Parse(R"({"Text": {}, "LoadingDots": {"localizationKey": "ID_OK"}})"),
                                   FindObject("LandingMenu"))
                           ->GetComponent<Text>();
    for (const std::string dots : {".", "..", "...", ""}) {
        // For ".." this gives "<color=#00000000>..</color>OK..": the dots in front have zero alpha
        // and only balance the width of the visible ones behind.
        const std::string text = fmt::format("<color=#00000000>{0}</color>OK{0}", dots);
        EXPECT_TRUE(game->RunUntil([&] { return label->GetText() == text; }, 0.4)) << text;
    }
}

TEST_F(LoadingScreenTest, ATransitionIfNeededLeavesTheCoverToACutscene) {
    const auto cutscenes = std::make_shared<testing::NiceMock<MockCutsceneService>>();
    // Has to be bound before the first command runs, because the commands are to find this
    // service.
    Injector::CrossContext().Bind<ICutsceneService>().ToValue(cutscenes).CrossContext();
    ON_CALL(*cutscenes, GetCutsceneCount).WillByDefault(testing::Return(1));
    EXPECT_TRUE(RunCommands<TransitionOutIfNeededCommand>().IsResolved());

    ON_CALL(*cutscenes, GetCutsceneCount).WillByDefault(testing::Return(0));
    WaitFor(RunCommands<TransitionOutIfNeededCommand>());
    ON_CALL(*cutscenes, IsCutscenePlaying).WillByDefault(testing::Return(true));
    WaitFor(RunCommands<TransitionInIfNeededCommand>());
    // Three commands leave one Out: the first was held back by the count of 1, the last by the
    // cutscene that is playing.
    EXPECT_THAT(requests, testing::ElementsAre(Out));
}

TEST_F(LoadingScreenTest, AnInstantCoverWinsOverARunningReveal) {
    WaitFor(RunCommands<TransitionOutCommand>());
    game->Step();
    RunCommands<TransitionInCommand>();
    // The reveal is now under way, and its promise is deliberately not waited for.
    game->Step(2);

    const Promise<> covered = RunCommands<TransitionOutInstantaneouslyCommand>();
    game->Step();
    EXPECT_TRUE(covered.IsResolved());
    // Time enough for a reveal that was not stopped to go on and open the lens again, which the
    // scale of 0 below rules out.
    game->Wait(1);
    EXPECT_EQ(game->WaitFor("Cover/Content/Lens")->transform.scale.x, 0);
    game->ExpectText("MainLoading/Loading", "Loading");
    game->ExpectText("Loading/Label/Dots", "...");
    EXPECT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
}

TEST_F(LoadingScreenTest, AFailedFadeIsLoggedAndCountsAsCompleted) {
    FindComponent<MaskTransitionView>()->fadeOutKey = "Missing";
    game->Logs().Expect("Invalid animation key: Missing");

    // Both promises must resolve although the fade has no animation to play; a promise left
    // pending would keep the reveal from starting.
    WaitFor(RunCommands<TransitionOutCommand, TransitionInCommand>());
    WaitForLandingMenu();
    game->Quit();
}

TEST_F(LoadingScreenTest, AfterTheTutorialEveryTipIsDealtBeforeAnyComesAgain) {
    EXPECT_EQ(NextTip(), "");
    Shared<PlayerModel>().SetPlayerProfile(std::make_shared<PlayerProfile>());
    EXPECT_EQ(NextTip(), "");

    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    // The ids are one comma-separated string, so "a,b,c" has two commas and gives 3.
    const auto count = std::ranges::count(Shared<IGameConfigDatabase>().LoadingTipsConfig->Ids, ',') + 1;
    std::set<std::string> tips;
    for (int i = 0; i < count; ++i) {
        tips.insert(NextTip());
    }
    // The set drops repeats, so its size equals `count` only if no tip came twice within the
    // round.
    EXPECT_EQ(std::ssize(tips), count);
    EXPECT_FALSE(tips.contains(""));
    // One draw more than there are tips has to give a known one, not an empty text.
    EXPECT_TRUE(tips.contains(NextTip()));
}

/// The magnifier of the cover, in units of its own square of 1600: the glass with its rim, and the handle that goes
/// from the rim towards the bottom right.
constexpr float kRimRadius = 458;
// Smaller than kRimRadius, so the handle starts inside the rim and no gap is left between the two
// shapes.
constexpr float kHandleFrom = 420;
// Measured along the diagonal: 1020 is about 721 on each axis, within the 800 from the centre to
// the edge of the square.
constexpr float kHandleTo = 1020;
constexpr float kHandleHalfWidth = 60;

// Clamping the point into the rectangle gives the nearest point of it, so the distance is 0
// inside. For a rectangle from 0,0 to 10,10 and the point 13,14 the nearest is 10,10 and the
// result 5.
float DistanceTo(const Rect& rect, Vec2 point) {
    const Vec2 nearest{std::clamp(point.x, rect.min.x, rect.max.x), std::clamp(point.y, rect.min.y, rect.max.y)};
    return (nearest - point).Length();
}

/// Whether the magnifier drawn over `lens`, its square on the screen, reaches into a rectangle of the screen.
bool MagnifierReaches(const Rect& lens, const Rect& rect) {
    // Screen length of one magnifier unit: a lens 800 wide gives 0.5, and so a rim radius of 229.
    // Only the width is used, which relies on the lens being square.
    const float unit = lens.Width() / 1600;
    if (DistanceTo(rect, lens.Center()) < kRimRadius * unit) {
        return true;
    }
    const Vec2 handle = Vec2{1, -1}.Normalized();
    constexpr int kSteps = 64;
    // The handle is tested as 65 circles from end to end. They lie 600 / 64, about 9.4 units,
    // apart, which is little against their radius of 60, so hardly anything slips between them.
    for (int step = 0; step <= kSteps; ++step) {
        const float along = kHandleFrom + (kHandleTo - kHandleFrom) * static_cast<float>(step) / kSteps;
        if (DistanceTo(rect, lens.Center() + handle * (along * unit)) < kHandleHalfWidth * unit) {
            return true;
        }
    }
    return false;
}

class LoadingCoverShapesTest : public LoadingScreenTest, public testing::WithParamInterface<Vec2> {};

// The glass sweeps the whole screen as it closes and opens, its rim and handle over everything on the way, and what
// lies under the glass is cut away: the tip is there only while the magnifier is too small to reach it.
TEST_P(LoadingCoverShapesTest, TheMagnifierNeverPassesOverTheTip) {
    Engine::Display().size = GetParam();
    game->Step(2);
    Shared<PlayerModel>().SetPlayerProfile(std::make_shared<PlayerProfile>());
    // Tips are dealt only after the tutorial, so without this the loop would have nothing to
    // measure.
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    // Counts the frames that were really measured; at 0 the test would have passed without
    // checking anything.
    int tipShown = 0;
    for (const bool closing : {true, false}) {
        const Promise<> done = closing ? RunCommands<TransitionOutCommand>() : RunCommands<TransitionInCommand>();
        while (done.IsPending()) {
            game->Step();
            const auto tip = FindObjects("Cover/Content/Tip");
            const auto lens = FindObjects("Cover/Content/Lens");
            if (tip.empty() || lens.empty()) {
                continue;
            }
            const auto group = tip[0]->GetComponent<CanvasGroup>();
            // A fully faded tip may be passed over. A tip without a CanvasGroup is treated as
            // visible.
            if (group && group->Alpha <= 0) {
                continue;
            }
            const Rect text = ScreenRectOf(*FindObjects("Cover/Content/Tip/Text").at(0));
            const Rect glass = ScreenRectOf(*lens[0]);
            tipShown += 1;
            EXPECT_FALSE(MagnifierReaches(glass, text))
                << "the tip's text " << text.min.x << "," << text.min.y << " .. " << text.max.x << "," << text.max.y
                << " under the lens of " << glass.Width() << " at " << glass.Center().x << "," << glass.Center().y;
        }
    }
    EXPECT_GT(tipShown, 0);
}

// Aspect ratios of 16:9, 20:9 and 4:3, from a wide phone to a nearly square tablet.
INSTANTIATE_TEST_SUITE_P(Shapes, LoadingCoverShapesTest,
                         testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{2048, 1536}));

/// A screen that shows the modal loading sign.
class ModalLoadingContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<ModalLoadingView, ModalLoadingMediator>();
    }
};

TEST_F(LoadingScreenTest, AModalRequestMovesOnlyTheModalChannelWhileItsViewIsThere) {
    const auto root = SceneObject::Create("Modal");
    const auto sign = SceneObject::Create("Sign", root);
    sign->AddComponent<ModalLoadingView>();
    root->AddComponent<ContextViewOf<ModalLoadingContext>>();
    game->Step();
    auto& model = Shared<LoadingScreenModel>();
    const auto request = [](TransitionType type, TransitionDirection direction) {
        Shared<StartTransitionSignal>().Dispatch(type, direction, false);
    };
    const auto modal = [&] {
        return std::pair(model.ModalLoadingTransitionDirection, model.IsModalLoadingTransitionReady);
    };
    // A copy of the values, compared at the end of the requests to show that the main channel did
    // not move.
    const auto main = std::pair(model.MainLoadingTransitionDirection, model.IsMainLoadingTransitionReady);

    // Neither request may touch the modal channel: the first has no real direction, the second is
    // of another type.
    request(TransitionType::ModalLoading, Default);
    request(TransitionType::Default, Out);
    EXPECT_EQ(modal(), std::pair(In, true));
    request(TransitionType::ModalLoading, Out);
    EXPECT_EQ(modal(), std::pair(Out, false));
    // Set by hand, so that the false expected next can only come from the new request.
    model.IsModalLoadingTransitionReady = true;
    request(TransitionType::ModalLoading, In);
    EXPECT_EQ(modal(), std::pair(In, false));
    EXPECT_EQ(std::pair(model.MainLoadingTransitionDirection, model.IsMainLoadingTransitionReady), main);

    root->DestroyImmediately();
    // With the view gone the Out must change nothing: the direction stays at the In of the
    // previous request and the flag at this true.
    model.IsModalLoadingTransitionReady = true;
    request(TransitionType::ModalLoading, Out);
    EXPECT_EQ(modal(), std::pair(In, true));
    WaitForLandingMenu();
}

}  // namespace

}  // namespace tarnwick
