#include <set>

#include "config/game_config_database_interface.h"
#include "driver/object_query.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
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
        Shared<StartTransitionSignal>().Add(
            [this](TransitionType, TransitionDirection direction, bool) { requests.push_back(direction); });
    }

    /// Closes the cover and opens it again, and answers the tip that it showed.
    std::string NextTip() {
        WaitFor(RunCommands<TransitionOutCommand>());
        const auto tips = FindObjects("Cover/Content/Tip");
        std::string tip = tips.empty() ? "" : TextsOf(*tips[0]).at(0);
        WaitFor(RunCommands<TransitionInCommand>());
        return tip;
    }

    std::vector<TransitionDirection> requests;
};

TEST_F(LoadingScreenTest, TransitionsWaitTheirTurnAndSkipWhatIsDoneAlready) {
    EXPECT_TRUE(RunCommands<TransitionInCommand>().IsResolved());

    const Promise<> covered = RunCommands<TransitionOutCommand>();
    game->Step(2);
    const Promise<> revealed = RunCommands<TransitionOutCommand, TransitionInCommand>();
    EXPECT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
    WaitFor(covered);
    EXPECT_THAT(requests, testing::ElementsAre(Out));

    WaitFor(revealed);
    EXPECT_THAT(requests, testing::ElementsAre(Out, In));
    WaitForLandingMenu();
}

TEST_F(LoadingScreenTest, NeitherATouchNorBackGetsPastTheCoverUntilItIsFullyOpen) {
    int quitRequests = 0;
    Shared<QuitApplicationConfirmationSignal>().BoundChains().Clear();
    Shared<QuitApplicationConfirmationSignal>().Add([&] { ++quitRequests; });

    const Promise<> revealed = RunCommands<TransitionOutCommand, TransitionInCommand>();
    while (revealed.IsPending()) {
        ASSERT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
        ASSERT_EQ(quitRequests, 0);
        game->Back();
    }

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
        const std::string text = fmt::format("<color=#00000000>{0}</color>OK{0}", dots);
        EXPECT_TRUE(game->RunUntil([&] { return label->GetText() == text; }, 0.4)) << text;
    }
}

TEST_F(LoadingScreenTest, ATransitionIfNeededLeavesTheCoverToACutscene) {
    const auto cutscenes = std::make_shared<testing::NiceMock<MockCutsceneService>>();
    Injector::CrossContext().Bind<ICutsceneService>().ToValue(cutscenes).CrossContext();
    ON_CALL(*cutscenes, GetCutsceneCount).WillByDefault(testing::Return(1));
    EXPECT_TRUE(RunCommands<TransitionOutIfNeededCommand>().IsResolved());

    ON_CALL(*cutscenes, GetCutsceneCount).WillByDefault(testing::Return(0));
    WaitFor(RunCommands<TransitionOutIfNeededCommand>());
    ON_CALL(*cutscenes, IsCutscenePlaying).WillByDefault(testing::Return(true));
    WaitFor(RunCommands<TransitionInIfNeededCommand>());
    EXPECT_THAT(requests, testing::ElementsAre(Out));
}

TEST_F(LoadingScreenTest, AnInstantCoverWinsOverARunningReveal) {
    WaitFor(RunCommands<TransitionOutCommand>());
    game->Step();
    RunCommands<TransitionInCommand>();
    game->Step(2);

    const Promise<> covered = RunCommands<TransitionOutInstantaneouslyCommand>();
    game->Step();
    EXPECT_TRUE(covered.IsResolved());
    game->Wait(1);
    EXPECT_EQ(game->WaitFor("Cover/Content/Lens")->transform.scale.x, 0);
    game->ExpectText("MainLoading/Loading", "Loading");
    game->ExpectText("Loading/Label/Dots", "...");
    EXPECT_FALSE(ReachOf(FindObjects("Buttons/Play").at(0)).Point);
}

TEST_F(LoadingScreenTest, AFailedFadeIsLoggedAndCountsAsCompleted) {
    FindComponent<MaskTransitionView>()->fadeOutKey = "Missing";
    game->Logs().Expect("Invalid animation key: Missing");

    WaitFor(RunCommands<TransitionOutCommand, TransitionInCommand>());
    WaitForLandingMenu();
    game->Quit();
}

TEST_F(LoadingScreenTest, AfterTheTutorialEveryTipIsDealtBeforeAnyComesAgain) {
    EXPECT_EQ(NextTip(), "");
    Shared<PlayerModel>().SetPlayerProfile(std::make_shared<PlayerProfile>());
    EXPECT_EQ(NextTip(), "");

    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::Completed;
    const auto count = std::ranges::count(Shared<IGameConfigDatabase>().LoadingTipsConfig->Ids, ',') + 1;
    std::set<std::string> tips;
    for (int i = 0; i < count; ++i) {
        tips.insert(NextTip());
    }
    EXPECT_EQ(std::ssize(tips), count);
    EXPECT_FALSE(tips.contains(""));
    EXPECT_TRUE(tips.contains(NextTip()));
}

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
    const auto main = std::pair(model.MainLoadingTransitionDirection, model.IsMainLoadingTransitionReady);

    request(TransitionType::ModalLoading, Default);
    request(TransitionType::Default, Out);
    EXPECT_EQ(modal(), std::pair(In, true));
    request(TransitionType::ModalLoading, Out);
    EXPECT_EQ(modal(), std::pair(Out, false));
    model.IsModalLoadingTransitionReady = true;
    request(TransitionType::ModalLoading, In);
    EXPECT_EQ(modal(), std::pair(In, false));
    EXPECT_EQ(std::pair(model.MainLoadingTransitionDirection, model.IsMainLoadingTransitionReady), main);

    root->DestroyImmediately();
    model.IsModalLoadingTransitionReady = true;
    request(TransitionType::ModalLoading, Out);
    EXPECT_EQ(modal(), std::pair(In, true));
    WaitForLandingMenu();
}

}  // namespace

}  // namespace tarnwick
