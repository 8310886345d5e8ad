#include <gmock/gmock.h>

#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/game_model.h"
#include "core/tween/tween_group.h"
#include "driver/object_query.h"
#include "economy/gate/content_gate_model.h"
#include "economy/store/store_signals.h"
#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/redraw.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "frame/time/time_utils.h"
#include "profile/age_gate_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "sagamap/commands/entry_commands.h"
#include "sagamap/views/case_node.h"
#include "support/game_test.h"
#include "support/price_form.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/zoom/zoom_service_interface.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

/// How much of a screen left alone changes over some frames.
struct Stillness {
    int changedFrames = 0;
    /// The pixels drawn again, as a share of the screen's, over all of the frames.
    double redrawnShare = 0;
};

/// Steps `frames` frames of the screen as it is, comparing each picture with the one before.
Stillness WatchStill(GameDriver& game, int frames) {
    // The first composition of a screen that nothing has drawn yet readies what the next frame shows.
    DrawList last;
    Renderer::Compose(last);
    game.Step();
    Renderer::Compose(last);
    Stillness stillness;
    std::int64_t redrawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        DrawList now;
        Renderer::Compose(now);
        redraw::Regions regions;
        for (const PixelRect& region : redraw::ChangedRegions({.list = last}, {.list = now})) {
            regions.Add(region);
        }
        stillness.changedFrames += now == last ? 0 : 1;
        redrawn += regions.Area();
        last = std::move(now);
    }
    const Vec2 screen = Engine::Display().size;
    stillness.redrawnShare = static_cast<double>(redrawn) / (static_cast<double>(screen.x * screen.y) * frames);
    return stillness;
}

/// A player past the tutorial on the map, with two playable cases and a third that is coming soon.
class SagaMapTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        StartAtLandingMenu();
        CompleteTutorial();
        OpenMap();
    }

    void OpenMap() {
        game->Tap("LandingMenu/**/Play");
        game->Aim(kFirstNode);
        Shared<GameModel>().MaximumCaseNumber = 2;
        Shared<ICasesDatabase>().GetCase("lighthouse")->HasGateLock = false;
        Player().HasAcceptedNotifications = true;
        Shared<SagaMapCaseNodeAnimationCompleteSignal>().Add(this,
                                                             [this](const std::string& id) { revealed.push_back(id); });
    }

    void Revisit() {
        WaitFor(RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand, LoadSagaMapCommand>());
    }

    /// Comes back to the map as the tracker's unlock of a case does.
    void ArriveWithUnlock(const std::string& from, const std::string& to) {
        GameModel& model = Shared<GameModel>();
        model.SagaMapState = SagaMapState::GoToNextCase;
        model.GetCase(from)->State.SetValue(CaseComponentState::Completed);
        model.GetCase(to)->State.SetValue(CaseComponentState::Available);
        Player().LastAccessedCaseId = from;
        Player().LastUnlockedCaseId = to;
        Player().CaseGateLockCaseId = model.IsCaseAvailable(model.GetCase(to)->VO().CaseNumber) ? to : "";
        Revisit();
    }

    void WaitForReveal() {
        game->WaitUntil([this] { return !revealed.empty(); }, "the end of the reveal");
        // A player's first reveal ends with a gift.
        game->Tap("FreeReward/**/text=Continue");
        game->WaitGone("FreeReward");
    }

    static PlayerProfileProperties& Player() { return Shared<PlayerModel>().Properties(); }
    static bool IsShown(const std::string& name) { return !FindObjects(name).empty(); }
    static Ref<SceneObject> Only(const std::string& name) { return FindObjects(name).at(0); }
    static Rect RectOf(const std::string& name) { return ScreenRectOf(*Only(name)); }
    static float IndicatorDistanceFrom(const std::string& anchor) {
        return Distance(RectOf("Indicator").Center(), RectOf(anchor).Center());
    }

    static constexpr const char* kFirstNode = "Nodes/regatta_cup/**/Unlocked";
    std::vector<std::string> revealed;
};

/// The map left alone, against the landing menu left alone before it.
class SagaMapLeftAloneTest : public SagaMapTest {
protected:
    static constexpr int kFrames = 90;

    void SetUp() override {
        StartAtLandingMenu();
        CompleteTutorial();
        game->Wait(3);
        landing = WatchStill(*game, kFrames);
        OpenMap();
    }

    Stillness landing;
};

TEST_F(SagaMapTest, TheRevealBlocksInputUntilTheNextCaseCanBeStarted) {
    ArriveWithUnlock("regatta_cup", "music_hall");
    game->WaitFor("music_hall/**/Locked");
    const auto path = Only("music_hall/Path")->GetComponent<Image>();
    EXPECT_FALSE(path->Enabled());
    game->WaitUntil([&] { return path->Enabled(); }, "the path");
    EXPECT_TRUE(IsShown("music_hall/**/Locked"));
    EXPECT_TRUE(LiveControls().empty());

    WaitForReveal();
    EXPECT_THAT(revealed, ElementsAre("music_hall"));
    EXPECT_EQ(Shared<GameModel>().SagaMapState, SagaMapState::Default);
    EXPECT_TRUE(Player().HasPendingCaseUnlockType);
    EXPECT_EQ(Player().CaseGateLockCaseId, "");
    EXPECT_THAT(Player().UnlockedNeighbourhoodIds, ElementsAre("old_harbour"));
    // In the middle, but for the 75 pixels of the economy bar.
    EXPECT_LT(Distance(RectOf("Nodes/music_hall").Center(), {640, 360 - 75}), 1);
    EXPECT_LT(IndicatorDistanceFrom("music_hall/IndicatorAnchor"), 1);

    game->Tap("music_hall/**/Unlocked");
    game->Tap("CaseInfo/**/Play");
    game->WaitGone("SagaMap");
    EXPECT_EQ(Shared<GameModel>().CurrentlySelectedCaseId, "music_hall");
    EXPECT_FALSE(Injector::CrossContext().IsBound<ISagaMapModel>());
}

TEST_F(SagaMapTest, ACaseThatIsComingSoonOpensItsNeighbourhoodAndIsShownOnlyOnce) {
    Shared<AgeGateModel>().SaveAgeGateData(30);
    ArriveWithUnlock("music_hall", "lighthouse");
    const auto tent = game->WaitFor("GullPoint/**/Tent");
    const auto kite = game->WaitFor("GullPoint/**/Kite");
    game->WaitUntil([&] { return tent->transform.scale.x > 0; }, "the first decoration");
    EXPECT_EQ(kite->transform.scale.x, 0);
    // A zoom must not cut the unlock off.
    game->Wheel({640, 360}, -1);

    WaitForReveal();
    // A player of that age is also invited to the concert, whose timer then runs through the revisit.
    game->Tap("LumiraConcertPopup*/Panel/Close");
    EXPECT_FALSE(IsShown("GullPoint/Overlay"));
    EXPECT_EQ(kite->transform.scale.x, 1);
    EXPECT_FALSE(Player().HasPendingCaseUnlockType);
    game->ExpectText("CaseInfo/Description", "Coming soon");
    game->Tap("CaseInfo/ComingSoon/More");
    game->Tap("ComingSoonPopup/**/text=Thanks");

    Revisit();
    game->Aim("music_hall/**/Unlocked");
    EXPECT_FALSE(IsShown("Nodes/lighthouse"));
    EXPECT_FALSE(IsShown("Indicator/Marker"));
    EXPECT_FALSE(IsShown("GullPoint/Overlay"));

    Shared<AgeGateModel>().SaveAgeGateData(9);
    Shared<ShowSagaMapCaseInfoPopupSignal>().Dispatch("lighthouse");
    EXPECT_TRUE(IsShown("CaseInfo/ComeBackLater"));
    EXPECT_FALSE(IsShown("CaseInfo/ComingSoon"));
}

TEST_F(SagaMapTest, AGateOutlastsTheRevealAndOpensEvenWhileTheIndicatorIsHidden) {
    Shared<GameModel>().MaximumCaseNumber = 3;
    Shared<ICasesDatabase>().GetCase("lighthouse")->HasGateLock = true;
    Player().LastContentGateTimeStamp = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    ArriveWithUnlock("music_hall", "lighthouse");
    WaitForReveal();
    EXPECT_EQ(Player().CaseGateLockCaseId, "lighthouse");
    EXPECT_LT(IndicatorDistanceFrom("lighthouse/GateAnchor"), 1);

    game->Tap("music_hall/**/Unlocked");
    game->WaitGone("Indicator/Marker");
    ICurrencyService& wallet = Shared<ICurrencyService>();
    wallet.Collect(CurrencyType::Hard, -wallet.GetCurrencyAmount(CurrencyType::Hard), false);
    game->Tap("lighthouse/**/Gate");
    // Too poor: the bucks store is asked for, which waits for a network, and the popup comes back when a store of
    // bucks has closed.
    game->Tap("Action/Purchase");
    game->ExpectText("GenericPopup", "No Connection");
    game->Tap("GenericPopup/**/text=OK");
    game->Aim("lighthouse/**/Gate");
    EXPECT_TRUE(Shared<IZoomService>().ZoomEnabled());
    wallet.Collect(CurrencyType::Hard, 100, false);
    Shared<StoreClosedSignal>().Dispatch(StoreType::HardCurrency);
    game->Aim("Action/Purchase");
    ExpectPriceForm("Action/Purchase/Label", "Action/Purchase/Icon", "Action/Purchase/Cost");
    EXPECT_FALSE(Shared<IZoomService>().ZoomEnabled());
    game->Tap("Action/Purchase");

    game->Aim("lighthouse/**/Unlocked");
    game->WaitFor("Indicator/Marker");
    EXPECT_EQ(Player().CaseGateLockCaseId, "");
    EXPECT_EQ(Player().LastCaseUnlockType, CaseUnlockType::Paid);
    EXPECT_TRUE(Shared<IZoomService>().ZoomEnabled());
}

TEST_F(SagaMapTest, TheRevealGoesOnPastWhateverIsMissing) {
    ArriveWithUnlock("music_hall", "lighthouse");
    game->WaitFor("lighthouse/**/Locked");
    Only("lighthouse/Path")->DestroyImmediately();
    Only("GullPoint/Overlay/Mist")->DestroyImmediately();
    Only("GullPoint/**/Kite")->GetComponent<Animator>()->DestroyImmediately();
    Only("Indicator")->GetComponent<Animator>()->DestroyImmediately();
    Only("Nodes/lighthouse")->GetComponent<SagaMapCaseNodeView>()->outTween = nullptr;
    Only("Nodes/music_hall")->DestroyImmediately();
    for (const char* line : {"no path", "no locked overlay", "Invalid animation key", "tween group", "no node"}) {
        game->Logs().Expect(line);
    }

    WaitForReveal();
    game->Aim("Bar/**/Settings");
    game->Logs().CheckExpectations();
}

TEST_F(SagaMapTest, AGiftThatTheEndOfTheGameCutFromARevealComesAtTheNextArrival) {
    // Before any reveal, arriving owes nothing.
    Revisit();
    game->Aim(kFirstNode);
    EXPECT_FALSE(IsShown("FreeReward"));

    // The reveal's save was made, and the game ended before its gift.
    GameModel& model = Shared<GameModel>();
    model.GetCase("regatta_cup")->State.SetValue(CaseComponentState::Completed);
    model.GetCase("music_hall")->State.SetValue(CaseComponentState::Available);
    Player().LastAccessedCaseId = "regatta_cup";
    Player().LastUnlockedCaseId = "music_hall";
    auto& currencies = Shared<ICurrencyService>();
    const int coins = currencies.GetCurrencyAmount(CurrencyType::Soft);
    const int bucks = currencies.GetCurrencyAmount(CurrencyType::Hard);
    Revisit();
    game->Tap("FreeReward/**/text=Continue");
    game->WaitGone("FreeReward");
    EXPECT_EQ(currencies.GetCurrencyAmount(CurrencyType::Soft), coins + 500);
    EXPECT_EQ(currencies.GetCurrencyAmount(CurrencyType::Hard), bucks + 200);
    EXPECT_THAT(Player().AwardedFreeRewardIds, ElementsAre("FIRST_BOOT_FREE_REWARD"));

    // Given once only.
    Revisit();
    game->Aim("Nodes/music_hall/**/Unlocked");
    EXPECT_FALSE(IsShown("FreeReward"));
    EXPECT_EQ(currencies.GetCurrencyAmount(CurrencyType::Soft), coins + 500);
}

TEST_F(SagaMapTest, UnknownCasesNeitherStopTheMapNorShowOnIt) {
    Player().CaseGateLockCaseId = "withdrawn";
    Shared<GameModel>().CaseModels.erase("music_hall");
    game->Logs().Expect("unknown case \"music_hall\"");
    Revisit();

    game->Aim(kFirstNode);
    EXPECT_FALSE(IsShown("Nodes/music_hall"));
    EXPECT_LT(IndicatorDistanceFrom("regatta_cup/IndicatorAnchor"), 1);
}

TEST_F(SagaMapTest, TheInfoPopupShowsTheProgressAndStaysOnScreenWithItsArrowOnTheNode) {
    const auto firstCase = Shared<GameModel>().GetCase("regatta_cup");
    firstCase->StarsAttained.SetValue(7);
    firstCase->HighestMedalObtained = MedalType::Silver;
    Shared<InitSagaMapCaseNodesSignal>().Dispatch();

    for (const auto& [place, hangsBelow] :
         {std::pair{Vec2{640, 200}, false}, {{90, 560}, true}, {{1200, 330}, false}}) {
        game->TapAt({640, 10});
        Only("Nodes/regatta_cup")->transform.SetPosition(place);
        game->Tap(kFirstNode);
        game->Aim("CaseInfo/**/Play");
        const Rect popup = RectOf("CaseInfo");
        EXPECT_EQ(popup.Intersection({{0, 0}, {1280, 720 - 75}}), popup);
        EXPECT_EQ(popup.max.y < place.y, hangsBelow);
        EXPECT_EQ(RectOf("CaseInfo/Arrow").Center().y > popup.Center().y, hangsBelow);
        EXPECT_NEAR(RectOf("CaseInfo/Arrow").Center().x, place.x, 1);
    }

    game->ExpectText("CaseInfo/Default/Stars", "7/10");
    EXPECT_TRUE(Only("CaseInfo/Frame/Picture")->GetComponent<Image>()->GetSprite());
    const auto alphaOf = [](const std::string& medal) {
        return Only(medal + "/Medal")->GetComponent<Image>()->GetColor().a;
    };
    EXPECT_THAT((std::array{alphaOf("Bronze"), alphaOf("Silver"), alphaOf("Gold")}), ElementsAre(1, 1, 0));
}

// The back button closes the info popup as a press on the map does, rather than asking to quit over it; with the
// popup gone, it asks.
TEST_F(SagaMapTest, TheBackButtonClosesTheInfoPopupBeforeItAsksToQuit) {
    game->Tap(kFirstNode);
    game->Aim("CaseInfo/**/Play");
    game->Back();
    game->Wait(1);
    EXPECT_FALSE(IsShown("CaseInfo"));
    EXPECT_TRUE(FindObjects("Popups/Shown/*").empty());
    game->Back();
    game->ExpectText("Popups/Shown", "Going off duty?");
}

TEST_F(SagaMapTest, DuringTheTutorialTheMapNeitherMovesNorClosesThePopup) {
    Player().LastCompletedTutorialStep = TutorialSteps::UnlockNewCase;
    Revisit();
    const Vec2 node = game->Aim(kFirstNode);
    game->Drag({1000, 100}, {400, 100});
    EXPECT_EQ(game->Aim(kFirstNode), node);

    game->Tap(kFirstNode);
    game->TapAt({640, 10});
    game->Back();
    game->Wait(1);
    EXPECT_TRUE(IsShown("CaseInfo"));
    EXPECT_TRUE(FindObjects("Popups/Shown/*").empty());
}

TEST_F(SagaMapLeftAloneTest, AfterEachCaseTheMapChangesOnAtMostHalfTheFramesAndRedrawsLessThanTheLandingMenu) {
    struct State {
        std::vector<const char*> solved;
        std::string next;
        /// What stands ready for a tap once the arrival is over.
        const char* ready;
        std::vector<std::string> neighbourhoods;
        /// What the state shows besides the nodes, whose motion must keep to the shared frames too.
        const char* shown;
    };
    const State states[] = {
        // The second case under its arrow, the lighthouse's neighbourhood still in its drifting mist.
        {{"regatta_cup"}, "music_hall", "music_hall/**/Unlocked", {"old_harbour"}, "GullPoint/Overlay/Mist"},
        // The third behind its gate in the open neighbourhood of the lighthouse, whose beacon, kite and tent show.
        {{"regatta_cup", "music_hall"},
         "lighthouse",
         "lighthouse/**/Gate",
         {"old_harbour", "gull_point"},
         "Decorations/Beacon/Picture"},
        // The fourth coming soon, which the arrival after the third shows once, with its popup.
        {{"regatta_cup", "music_hall", "lighthouse"},
         "big_top",
         "CaseInfo/Panel",
         {"old_harbour", "gull_point"},
         "Nodes/big_top"},
    };
    GameModel& model = Shared<GameModel>();
    model.MaximumCaseNumber = 3;
    Shared<ICasesDatabase>().GetCase("lighthouse")->HasGateLock = true;
    Player().LastContentGateTimeStamp = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    for (const State& state : states) {
        SCOPED_TRACE(state.next);
        const std::string& next = state.next;
        for (const char* solved : state.solved) {
            model.GetCase(solved)->State.SetValue(CaseComponentState::Completed);
        }
        model.GetCase(next)->State.SetValue(CaseComponentState::Available);
        Player().LastUnlockedCaseId = next;
        Player().CaseGateLockCaseId = next == "lighthouse" ? next : "";
        Player().UnlockedNeighbourhoodIds = state.neighbourhoods;
        if (next == "big_top") {
            model.SagaMapState = SagaMapState::GoToNextCase;
            Player().LastAccessedCaseId = "lighthouse";
        }
        Revisit();
        // A player's first arrival on the map ends with a gift.
        if (game->TryAim("FreeReward/**/text=Continue", 3)) {
            game->Tap("FreeReward/**/text=Continue");
            game->WaitGone("FreeReward");
        }
        game->Aim(state.ready);
        // Until what the arrival set going has ended, the popup's spring included.
        game->Wait(3.5);
        ASSERT_TRUE(IsShown(state.shown));

        // Its ambient motion steps on shared frames, so that a screen without a graphics processor draws it again on
        // half of them or fewer, and then no more of the screen than the landing menu does.
        const Stillness map = WatchStill(*game, kFrames);
        EXPECT_GT(map.changedFrames, 0);
        EXPECT_LE(map.changedFrames, kFrames / 2);
        EXPECT_LE(map.redrawnShare, landing.redrawnShare);
    }
}

}  // namespace
/// The map as it opens on screens of every shape.
class SagaMapShapesTest : public GameTest {};

TEST_F(SagaMapShapesTest, AsTheMapOpensNoDistrictsLabelIsCutByTheScreensEdge) {
    struct Arrival {
        std::vector<const char*> solved;
        const char* next;
        /// The district of the node that the map opens on, whose label the player must be able to read.
        const char* district;
    };
    const Arrival arrivals[] = {
        {{}, "regatta_cup", "OldHarbour"},
        {{"regatta_cup"}, "music_hall", "OldHarbour"},
        {{"regatta_cup", "music_hall"}, "lighthouse", "GullPoint"},
    };
    for (const Vec2 shape : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{2048, 1536}}) {
        screenSize = shape;
        StartAtLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        // Wherever the last shape's arrival left the map.
        game->WaitFor("SagaMap/**/Nodes");
        for (const Arrival& arrival : arrivals) {
            SCOPED_TRACE(fmt::format("{}x{} at {}", shape.x, shape.y, arrival.next));
            // The data folder lasts from one shape to the next.
            for (const char* id : {"regatta_cup", "music_hall", "lighthouse", "big_top"}) {
                const bool solved = std::ranges::count(arrival.solved, std::string_view(id)) > 0;
                const bool next = id == std::string_view(arrival.next);
                Shared<GameModel>().GetCase(id)->State.SetValue(solved ? CaseComponentState::Completed
                                                                : next ? CaseComponentState::Available
                                                                       : CaseComponentState::Unknown);
            }
            PlayerProfileProperties& player = Shared<PlayerModel>().Properties();
            player.LastUnlockedCaseId = arrival.next;
            player.CaseGateLockCaseId.clear();
            player.UnlockedNeighbourhoodIds = {"old_harbour", "gull_point"};
            WaitFor(RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand, LoadSagaMapCommand>());
            if (game->TryAim("FreeReward/**/text=Continue", 3)) {
                game->Tap("FreeReward/**/text=Continue");
                game->WaitGone("FreeReward");
            }
            game->Aim(fmt::format("Nodes/{}/**/Unlocked", arrival.next));
            const Rect screen{{0, 0}, shape};
            for (const char* district : {"OldHarbour", "GullPoint"}) {
                const auto plates = FindObjects(fmt::format("{}/NamePlate", district));
                ASSERT_EQ(plates.size(), 1) << district;
                const Rect plate = ScreenRectOf(*plates[0]);
                const Rect shown = plate.Intersection(screen);
                if (district == std::string_view(arrival.district)) {
                    EXPECT_EQ(shown, plate) << district;
                } else {
                    EXPECT_TRUE(shown == plate || shown.IsEmpty()) << district;
                }
            }
        }
    }
}

}  // namespace tarnwick
