#include <gmock/gmock.h>

#include "case/dialogs/cutscene_commands.h"
#include "case/lifecycle/case_config_commands.h"
#include "case/model/investigation_partner_vo.h"
#include "case/open_case_fixture.h"
#include "config/game_config_database_interface.h"
#include "driver/crime_scene_player.h"
#include "driver/object_query.h"
#include "engine/engine.h"
#include "engine/platform/random.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/ui/box_collider.h"
#include "minigames/frame/game_mode_commands.h"
#include "minigames/frame/game_timers.h"
#include "minigames/frame/pickups/ui_pickup.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/ready_prompt/ready_prompt_commands.h"
#include "minigames/spot_difference/split_view.h"
#include "minigames/spot_difference/spot_difference_pickup.h"
#include "minigames/spot_difference/std_play_model.h"
#include "support/bundle_file.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

namespace {

/// A hand-made room without a single object.
constexpr const char* kBareRoom = R"({
  "Canvas": {"Mode": "Camera"},
  "CanvasScaler": {"Mode": "MatchWidthOrHeight", "Match": 0, "ReferenceResolution": [2560, 1920]},
  "children": [{"name": "Container", "rect": {"size": [2560, 1920]}, "children": [{"name": "Pivot"}]}]
})";

class SpotTheDifferenceTest : public OpenCaseTest {
protected:
    SpotTheDifferenceTest() {
        Open();
        PlayUntil([] { return !Shared<ICutsceneService>().IsCutscenePlaying(); });
        WriteBundleFile(dataFolder.Path() / "bundle/fixture/bare",
                        {{"bare.template.json", kBareRoom},
                         {"bare_SceneConfig.json", R"({"ConfigProperties": [], "Percent": [[100]]})"}});
        // The first case's first room, played as the keeper's cottage.
        CrimeSceneVO& scene = Scene().VO();
        scene.GameplayModeType = GameplayModeType::SpotTheDifference;
        scene.VisualsPrefab = {"keepers_cottage", "lighthouse/keepers_cottage"};
        Shared<GameModel>().SelectedPartnerVO =
            std::make_shared<InvestigationPartnerVO>(InvestigationPartnerVO{.numHints = 2});
    }

    /// Loads the game, with the counts of differences to find and objects to show when given.
    void Load(int toFind = 0, int shown = 0) {
        Case().CurrentlySelectedCrimeScene = Get<ICrimeSceneModel>("boathouse");
        WaitFor(RunCommands<DisableCutscenesCommand, LoadHiddenObjectGameConfigCommand>());
        if (toFind > 0) {
            Config().NoOfObjectsToFind.Values.fill(toFind);
            Config().NoOfObjectsShown.Values.fill(shown);
        }
        WaitFor(RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand, DestroyAllGameTimersCommand>());
        WaitFor(RunCommands<LoadGameModeCommand>());
        WaitFor(RunCommands<LoadReadyPromptCommand>());
    }

    void StartPlaying(int toFind = 0, int shown = 0) {
        Load(toFind, shown);
        game->Tap("ReadyPrompt/**/Start");
        game->WaitUntil([] { return Play().State.GetValue() == PlayState::Ready; }, "play to start");
    }

    ICrimeSceneModel& Scene() const { return *Get<ICrimeSceneModel>("boathouse"); }
    static STDPlayModel& Play() { return PairsOf(Shared<IPlayModel>()); }
    static HiddenObjectGameVO& Config() { return *Shared<IGameConfigDatabase>().HiddenObjectGameConfig; }

    static bool IsShown(const Ref<Pickup>& pickup) {
        return pickup->GetComponent<UIPickup>()->Item()->GetComponentInChildren<Image>()->Enabled();
    }

    /// The names that show on at least one side.
    static std::set<std::string> ShownNames() {
        std::set<std::string> names;
        for (const Ref<UIPickup>& picture : FindComponents<UIPickup>()) {
            if (IsShown(picture->GetComponent<Pickup>())) {
                names.insert(picture->Node().name);
            }
        }
        return names;
    }

    /// Each difference is a pair of twins of one name: both active, shown on the right and hidden on the left.
    static void ExpectDifferences(std::size_t count) {
        const auto& pairs = Play().ActivePairs();
        EXPECT_EQ(pairs.size(), count);
        EXPECT_EQ(Play().TotalPickupsToFindCount, static_cast<int>(count));
        for (const auto& [key, value] : pairs) {
            SCOPED_TRACE(key->Name());
            EXPECT_EQ(key->Name(), value->Name());
            EXPECT_TRUE(key->IsActive && value->IsActive);
            EXPECT_FALSE(key.As<SpotTheDifferencePickup>()->IsLeftSide);
            EXPECT_TRUE(value.As<SpotTheDifferencePickup>()->IsLeftSide);
            EXPECT_TRUE(IsShown(key));
            EXPECT_FALSE(IsShown(value));
            EXPECT_EQ(Play().GetLinkedActive(key), value);
            EXPECT_EQ(Play().GetLinkedActive(value), key);
        }
    }
};

TEST_F(SpotTheDifferenceTest, TheChosenPairsAreTheDifferencesAndJustEnoughOfTheRestStaysAsScenery) {
    // Every framing of this room leaves more than ten pairs in view.
    Load(4, 7);
    // A difference is an object missing from one side, as the prompt says: no other kind is ever chosen.
    game->ExpectText("ReadyPrompt/**/Tip", "Find what is missing from one side");
    game->Tap("ReadyPrompt/**/Start");
    game->WaitUntil([] { return Play().State.GetValue() == PlayState::Ready; }, "play to start");
    ASSERT_GE(Play().InitialPool.size(), 10);
    ExpectDifferences(4);
    EXPECT_EQ(ShownNames().size(), 7);
}

TEST_F(SpotTheDifferenceTest, WithMorePairsAskedForThanThereAreEveryPairIsADifferenceAndNothingElseShows) {
    StartPlaying(40, 9);
    const std::size_t pairs = Play().ActivePairs().size();
    EXPECT_GE(pairs, 10);
    ExpectDifferences(pairs);
    EXPECT_EQ(ShownNames().size(), pairs);
}

TEST_F(SpotTheDifferenceTest, FindsOnEitherSideCountOneByOneAndTheLastEndsPlayOnce) {
    StartPlaying();
    int endings = 0;
    Shared<EndSignal>().Add(this, [&] { ++endings; });
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    const int total = Play().TotalPickupsToFindCount;
    const int plays = Scene().NbPlays;
    game->ExpectText("TraySupport/**/Count", fmt::format("0/{}", total));
    // A press on the HUD is no miss.
    game->Wait(2);
    game->Tap("Hints/Hint");
    game->WaitFor("HintsArrow*");
    EXPECT_EQ(misses, 0);

    // Found by the twin on the left, where the object is missing: the right twin flies over from there.
    const auto [key, value] = Play().ActivePairs().front();
    game->TapAt(PointOnPickup(value).value());
    game->ExpectText("TraySupport/**/Count", fmt::format("1/{}", total));
    EXPECT_TRUE(key.As<SpotTheDifferencePickup>()->HasMovementAnimation);
    EXPECT_FALSE(Play().GetLinkedActive(key));
    EXPECT_FALSE(key->IsActive || value->IsActive);
    // Found by the twin on the right, which does not move.
    const auto [nextKey, nextValue] = Play().ActivePairs().front();
    game->TapAt(PointOnPickup(nextKey).value());
    game->ExpectText("TraySupport/**/Count", fmt::format("2/{}", total));
    EXPECT_FALSE(nextValue.As<SpotTheDifferencePickup>()->HasMovementAnimation);
    EXPECT_FALSE(nextKey.As<SpotTheDifferencePickup>()->HasMovementAnimation);

    for (int found = 3; found <= total; ++found) {
        FindHiddenObject(*game);
        game->ExpectText("TraySupport/**/Count", fmt::format("{}/{}", found, total));
    }
    EXPECT_EQ(Play().State.GetValue(), PlayState::Success);
    EXPECT_EQ(endings, 1);
    // The names found count only the twins on the right.
    EXPECT_THAT(Play().ListOfPickedUpObjects,
                testing::AllOf(testing::Contains(nextKey->Name()), testing::Not(testing::Contains(key->Name()))));
    game->WaitFor("Results/Scores");
    EXPECT_GT(Scene().StarsAttained, 0);
    EXPECT_EQ(Scene().NbPlays, plays + 1);
    // The split view no longer takes taps.
    const auto view = FindComponent<SpotTheDifferenceView>();
    for (const Ref<BoxCollider>& zone : view->GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
        EXPECT_FALSE(zone->Enabled());
    }
}

TEST_F(SpotTheDifferenceTest, EveryDifferenceLiesWhollyInBothHalvesAtEveryShapeAndFraming) {
    constexpr float kRounding = 0.5F;
    constexpr std::array kShapes{Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{2048, 1536}};
    const auto expectWithinHalves = [&](Vec2 startedAt, float framing) {
        const Rect screen{{0, 0}, Engine::Display().size};
        for (const auto& [key, value] : Play().ActivePairs()) {
            for (const Ref<Pickup>& twin : {key, value}) {
                const bool isLeft = twin.As<SpotTheDifferencePickup>()->IsLeftSide;
                const Rect half =
                    ScreenRectOf(*FindObjects(isLeft ? "LeftMask" : "RightMask").front()).Intersection(screen);
                const Rect picture = ScreenRectOf(*twin->GetComponent<UIPickup>()->Item());
                EXPECT_TRUE(picture.min.x >= half.min.x - kRounding && picture.max.x <= half.max.x + kRounding &&
                            picture.min.y >= half.min.y - kRounding && picture.max.y <= half.max.y + kRounding)
                    << twin->Name() << (isLeft ? " on the left" : " on the right") << ", framed at " << framing
                    << " on " << startedAt.x << "x" << startedAt.y << ", now on " << screen.max.x << "x"
                    << screen.max.y;
            }
        }
    };
    for (const Vec2 shape : kShapes) {
        std::set<float> framings;
        // The framing is drawn at random: seeds are tried until each of the three has been laid out.
        for (std::uint32_t seed = 0; framings.size() < 3 && seed < 40; ++seed) {
            Engine::Display().size = shape;
            Engine::Get<Random>().Seed(seed);
            // Asked for more than there are, every pair in view is a difference.
            StartPlaying(40, 9);
            const float framing = FindObjects("LeftMask/Container").front()->transform.LocalPosition().x;
            if (!framings.insert(framing).second) {
                continue;
            }
            // A window may change shape during play, after the differences have been chosen.
            for (const Vec2 now : kShapes) {
                Engine::Display().size = now;
                game->Step(2);
                expectWithinHalves(shape, framing);
            }
        }
        EXPECT_EQ(framings.size(), 3) << shape.x << "x" << shape.y;
    }
}

TEST_F(SpotTheDifferenceTest, ARoomWithoutAPairReturnsToTheCaseScreen) {
    game->Logs().Expect("has no pair of objects to tell apart");
    Scene().VO().VisualsPrefab = {"bare", "fixture/bare"};
    Case().CurrentlySelectedCrimeScene = Get<ICrimeSceneModel>("boathouse");
    WaitFor(RunCommands<DisableCutscenesCommand, LoadHiddenObjectGameConfigCommand>());
    RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand, LoadGameModeCommand>();
    game->WaitUntil([] { return Engine::Get<World>().CurrentSceneName() == "MainMenu"; }, "the case screen");
}

TEST(SplitLayoutTest, APhoneShowsTheSceneLargerAndBothHalvesShareOneOfThreeFramings) {
    EXPECT_EQ(SplitLayout::ForScreen(4.9F).HalfWidth(), 1185);
    EXPECT_EQ(SplitLayout::ForScreen(4.9F).Raise, 75);
    EXPECT_EQ(SplitLayout::ForScreen(10).HalfWidth(), 1265);
    EXPECT_EQ(SplitLayout::ForScreen(10).Raise, 0);
    EXPECT_THAT((std::array{SplitLayout::Framing(0, 100), SplitLayout::Framing(1, 100), SplitLayout::Framing(2, 100)}),
                testing::ElementsAre(-450, 50, 550));

    // The core of a picture 100 wide at 80% must end left of the bar and stay between the HUD and the tray.
    const SplitLayout tablet = SplitLayout::ForScreen(10);
    struct Probe {
        Vec2 position;
        bool inside;
    };
    for (const auto& [position, inside] :
         {Probe{{-600, 0}, true}, Probe{{-54, 0}, false}, Probe{{-55, 0}, true}, Probe{{-1240, 0}, true},
          Probe{{-1241, 0}, false}, Probe{{-600, 490}, true}, Probe{{-600, 491}, false}, Probe{{-600, -430}, true},
          Probe{{-600, -431}, false}}) {
        EXPECT_EQ(IsInLeftHalf(position, {100, 100}, 0.8F, tablet, 1440, 190, 250), inside)
            << position.x << ", " << position.y;
    }
}

}  // namespace

}  // namespace tarnwick
