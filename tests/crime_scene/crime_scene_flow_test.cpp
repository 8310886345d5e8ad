/*
 * Drives the running game by touches from the landing menu into a crime scene, through the results
 * and back to the case, and compares what the screen shows with what the models hold. The
 * fixture's helpers build on one another: opening a case starts the game anew, reaching the ready
 * prompt needs that open case, and play begins with the prompt's Start. Some tests write to the
 * shared models between these steps, since a restart would come too early or too late for the
 * change. Others quit or pause midway and check that the winnings neither vanish nor double.
 */
#include <gmock/gmock.h>

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "case/model/investigation_partner_vo.h"
#include "config/game/play_configs.h"
#include "config/game_config_database_interface.h"
#include "driver/crime_scene_player.h"
#include "driver/object_query.h"
#include "economy/flights/currency_animation_service.h"
#include "frame/lifecycle/application_model.h"
#include "minigames/frame/play_model.h"
#include "minigames/frame/play_signals.h"
#include "minigames/frame/results/results_model.h"
#include "minigames/frame/score/score_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"
#include "support/game_test.h"

namespace tarnwick {

namespace {

constexpr const char* kCardPlay = "SceneCard/**/Play";
constexpr const char* kContinue = "Results/Continue";

/// The way from the landing menu through a crime scene and back, by real touches.
class CrimeSceneFlowTest : public GameTest, public Tracked {
protected:
    /// Starts the game anew on the same data.
    void ReachMap() {
        StartAtLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
    }

    // Picks the case by signal instead of by a touch on the map, then clears whatever comes before
    // the scene card's Play.
    void OpenCase(const std::string& caseId = "regatta_cup") {
        ReachMap();
        Shared<StartCaseSignal>().Dispatch(caseId);
        PressOnUntil(kCardPlay);
    }

    /// Presses through whatever dialogs, announcements and tasks stand before the control.
    void PressOnUntil(const std::string& control) {
        constexpr int kMostRounds = 20;
        // The wanted control is tried before the obstacles in each round, so nothing is tapped
        // once it can be reached. The obstacles are tried in order, and the break allows one tap a
        // round, because that tap may change the whole screen.
        for (int round = 0; round < kMostRounds && !game->TryAim(control, 1); ++round) {
            for (const char* obstacle : {"Dialog/Skip", "CaseProgression/**/Continue", "Popups/Shown/**/Buttons/*",
                                         "Tablet/**/Task/Slip/Go", "SceneCard"}) {
                if (const auto point = game->TryAim(obstacle, 0.2)) {
                    game->TapAt(*point);
                    break;
                }
            }
        }
        // Fails the test here, at the control itself, if the rounds ran out before it appeared.
        game->Aim(control);
    }

    void ReachReadyPrompt() {
        game->Tap(kCardPlay);
        game->Tap("PreGame/Go/Play");
        game->Aim("ReadyPrompt/**/Start");
    }

    /// Ends in the frame in which the result is granted.
    void WinTheFirstGame() {
        OpenCase();
        ReachReadyPrompt();
        game->Tap("ReadyPrompt/**/Start");
        FindAllHiddenObjects(*game);
        game->WaitFor("Results/Scores");
    }

    /// Ends with the introduction on screen.
    void ReachBeatTheClock() {
        OpenCase("music_hall");
        // The model is changed after the case is open and before the card's Play is tapped, so
        // that the launch picks up this scene with its two stars.
        const auto shed = Case().GetCaseComponentModelById("fishing_shed")->As<ICrimeSceneModel>();
        shed->StarsAttained = 2;
        Case().CurrentlySelectedCrimeScene = shed;
        ReachReadyPrompt();
        game->Tap("ReadyPrompt/**/Start");
        game->ExpectText("Introduction/**/Seconds", "55");
        game->Aim("Introduction/**/text=Start");
    }

    static ICaseModel& Case() { return *Shared<GameModel>().SelectedCase(); }
    static IGameResultsModel& Results() { return Shared<IGameResultsModel>(); }
    static int Balance(CurrencyType currency) { return Shared<ICurrencyService>().GetCurrencyAmount(currency); }

    // The transaction id is made from the amount and the currency, so this finds a credit of
    // exactly that count: a flight of 5 experience does not answer to a question about 1.
    static bool IsInFlight(int count, CurrencyType currency) {
        return Shared<CurrencyAnimationService>().RetrieveAnimationData(
                   CurrencyAnimationService::GetTransactionId(count, currency, TransactionType::Credit)) != nullptr;
    }

    /// Everything that a game grants.
    static auto Winnings() {
        // The boathouse and the glove are looked up in the selected case, so this may be called
        // only while a case that has both is selected. The tuple holds plain values, which lets a
        // test keep it across a restart and compare.
        const auto scene = Case().GetCaseComponentModelById("boathouse")->As<ICrimeSceneModel>();
        return std::tuple(Balance(CurrencyType::Soft), Balance(CurrencyType::Xp), Balance(CurrencyType::Stars),
                          Case().StarsAttained.GetValue(), scene->StarsAttained, scene->HighScore,
                          scene->PointsToNextStar, Case().GetCaseComponentModelById("glove")->StateValue());
    }
};

TEST_F(CrimeSceneFlowTest, BeatTheClockIsWonWithABonusForEachSecondLeft) {
    ReachBeatTheClock();
    game->Tap("Introduction/**/text=Start");
    FindAllHiddenObjects(*game);
    game->ExpectText("Results/**/Speech", "Scene cleared");

    // The cast drops the started second: with 12.4 s elapsed, 42.6 becomes 42, and the bonus is
    // 300 * 42 = 12600.
    const int secondsLeft = static_cast<int>(55 - Shared<IScoreModel>().TimeElapsed);
    // The bounds keep the bonus check meaningful: the clock must have run, and finding everything
    // must have taken less than 25 s.
    EXPECT_THAT(secondsLeft, testing::AllOf(testing::Gt(30), testing::Lt(55)));
    game->ExpectText("Scores/**/TimeBonus", std::to_string(300 * secondsLeft));
    PressOnUntil(kContinue);
}

TEST_F(CrimeSceneFlowTest, BeatTheClockIsLostWhenTimeRunsOutButKeepsThePointsMade) {
    ReachBeatTheClock();
    game->Tap("Introduction/**/text=Start");
    FindHiddenObject(*game);
    game->Wait(50);
    game->ExpectText("Results/**/Speech", "Time's up");

    EXPECT_EQ(Results().TimeBonus, 0);
    // One find at the boosted level, and five hints.
    EXPECT_EQ(Results().FinalScore, 3000 + 5 * 2000);
    game->ExpectText("Rewards/**/PointsToNextStar", "47000");
    PressOnUntil(kContinue);
}

// A player who closes the introduction is not ready yet: the clock waits behind the prompt's Start, which offers the
// introduction again, and only the introduction's own Start starts play, once.
TEST_F(CrimeSceneFlowTest, ClosingTheIntroductionLeavesTheClockStoppedUntilItsStart) {
    const std::pair<const char*, std::optional<Vec2>> closings[] = {{"close button", std::nullopt},
                                                                    {"tap outside", Vec2{20, 360}}};
    for (const auto& [closing, outside] : closings) {
        SCOPED_TRACE(closing);
        ReachBeatTheClock();
        int starts = 0;
        // The handler writes to this round's counter, so it is registered under a listener of the
        // same round and not under the fixture, which lives through both.
        const Tracked listener;
        Shared<SceneReadyAnimationCompletedSignal>().Add(&listener, [&] { ++starts; });
        outside ? game->TapAt(*outside) : game->Tap("Introduction/**/Close");
        game->WaitGone("Introduction");
        // Leaves time for a start that should not come; checking at once would pass even if play
        // began a moment later.
        game->Wait(3);
        EXPECT_EQ(starts, 0);
        EXPECT_NE(Shared<IPlayModel>().State.GetValue(), PlayState::Ready);

        game->Tap("ReadyPrompt/**/Start");
        game->Tap("Introduction/**/text=Start");
        game->Wait(3);
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(Shared<IPlayModel>().State.GetValue(), PlayState::Ready);
    }
}

// The pre-game screen leads back to the case without a cost, and each booster in the bag goes into the game unless
// a tap takes it out, which a second tap undoes.
TEST_F(CrimeSceneFlowTest, ThePreGameScreenLeadsBackAndSpendsOnlyTheBoostersLeftInTheBag) {
    OpenCase();
    const auto stocks = [] {
        return std::tuple(Balance(CurrencyType::BoosterSlowdown), Balance(CurrencyType::BoosterHints),
                          Balance(CurrencyType::BoosterMultiplier), Balance(CurrencyType::Energy));
    };
    const auto before = stocks();
    // A stock above zero is needed for the later check that the hints were left unspent to mean
    // anything.
    ASSERT_EQ(std::get<1>(before), 2);
    game->Tap(kCardPlay);
    game->Tap("PreGame/Back");
    game->WaitGone("PreGame");
    PressOnUntil(kCardPlay);
    EXPECT_EQ(stocks(), before);

    game->Tap(kCardPlay);
    // One tap takes the hints out, two taps leave the multiplier in, and the slowdown is not
    // touched. So the stocks of slowdown and multiplier must each fall by one while the hints stay
    // as they were.
    game->Tap("PreGame/Go/Bag/Hints");
    EXPECT_FALSE(Shared<GameModel>().IsBoosterActive(BoosterType::Hints));
    EXPECT_THAT(FindObjects("PreGame/Go/Bag/Hints/Active/Check"), testing::IsEmpty());
    game->Tap("PreGame/Go/Bag/Multiplier");
    game->Tap("PreGame/Go/Bag/Multiplier");
    EXPECT_TRUE(Shared<GameModel>().IsBoosterActive(BoosterType::Multiplier));
    EXPECT_THAT(FindObjects("PreGame/Go/Bag/Multiplier/Active/Check"), testing::SizeIs(1));
    game->Tap("PreGame/Go/Play");
    game->Aim("ReadyPrompt/**/Start");
    EXPECT_EQ(Balance(CurrencyType::BoosterSlowdown), std::get<0>(before) - 1);
    EXPECT_EQ(Balance(CurrencyType::BoosterHints), std::get<1>(before));
    EXPECT_EQ(Balance(CurrencyType::BoosterMultiplier), std::get<2>(before) - 1);
}

TEST_F(CrimeSceneFlowTest, AFailedLaunchLeadsBackToTheCase) {
    OpenCase();
    game->Logs().Allow("nowhere");
    // A reference into the model, so that writing to it redirects the next launch. The copy beside
    // it keeps the working values for the end of the test.
    GameObjectReference& visuals = Case().CurrentlySelectedCrimeScene->VO().VisualsPrefab;
    const GameObjectReference sound = visuals;

    // The first breaks the way to the pre-game screen, and the second the game's own start.
    visuals.BundleName = "nowhere";
    game->Tap(kCardPlay);
    // Waiting for the menu to go shows that the launch really began. Without it, the card that is
    // still on screen would pass for a return.
    game->WaitGone("MainMenu");
    PressOnUntil(kCardPlay);

    // Now the bundle is the right one and the other field is wrong, which lets the pre-game screen
    // open and the failure come after its Play.
    visuals = {"nowhere", sound.BundleName};
    game->Tap(kCardPlay);
    game->Tap("PreGame/Go/Play");
    game->WaitFor("MainMenu");
    PressOnUntil(kCardPlay);

    visuals = sound;
    ReachReadyPrompt();
}

TEST_F(CrimeSceneFlowTest, TheTutorialSkipsThePreGameScreenAndAlwaysHasAPartner) {
    OpenCase();
    // The tutorial state is set once the case is open, because the way there completes the
    // tutorial. The usual helper for the ready prompt cannot be used next, as it taps the pre-game
    // screen's Play.
    Shared<ApplicationModel>().EnabledOnboarding = true;
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::None;
    Shared<GameModel>().InvestigationPartners.at(0)->numHints = 4;
    game->Tap(kCardPlay);
    game->Aim("ReadyPrompt/**/Start");

    EXPECT_EQ(Shared<GameModel>().SelectedPartnerVO->id, "pip");
}

TEST_F(CrimeSceneFlowTest, TheBarCountsEachStarOnceWhateverElseLandsAndWheneverThePlayerSkips) {
    OpenCase();
    ReachReadyPrompt();
    // Any finished game passes the first three thresholds and falls short of the last two, so the
    // number of stars is known to be three.
    Shared<IGameConfigDatabase>().HiddenObjectGameConfig->BasePointsForStar = {100, 100, 100, 900000, 900000};
    std::vector<int> shown;
    Shared<SetEconomyBarCurrencyResultsValue>().Add(this, [&](CurrencyType, int count) { shown.push_back(count); });
    game->Tap("ReadyPrompt/**/Start");
    FindAllHiddenObjects(*game);

    game->WaitUntil([] { return IsInFlight(1, CurrencyType::Stars); }, "the first star's flight");
    // A landing that belongs to no star arrives while the first star is still in the air. The bar
    // must stay at 0.
    Shared<CurrencyAnimationCompleteSignal>().Dispatch();
    game->Step(2);
    EXPECT_THAT(shown, testing::ElementsAre(0));

    game->WaitUntil([&] { return shown.size() == 2; }, "its landing");
    // Skips after the first star has landed. The bar then goes from 1 straight to 3, so the two
    // stars left are counted together and not again one by one.
    game->TapAt({640, 360});
    PressOnUntil(kContinue);
    game->Wait(3);
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 3));
    EXPECT_EQ(Balance(CurrencyType::Stars), 3);
    game->ExpectText("Rewards/**/Coins", fmt::format("+{}", Results().Coins));
}

TEST_F(CrimeSceneFlowTest, ANewGameTypeAndThenALevelUpAreAnnouncedBeforeTheWayOn) {
    OpenCase();
    ReachReadyPrompt();
    // Raises the experience before play, so that a level-up is due by the time the results are
    // shown.
    Shared<ICurrencyService>().Collect(CurrencyType::Xp, 115, false);
    game->Tap("ReadyPrompt/**/Start");
    FindAllHiddenObjects(*game);
    Shared<NewGameTypePopupSignal>().Dispatch(Case().CurrentlySelectedCrimeScene);

    game->Aim("Popups/Shown/NewCaseComponent*/**/Buttons/*");
    // The results are already up behind the announcement, but the way on must wait until both
    // popups have been dismissed.
    EXPECT_THAT(FindObjects("Results/Rewards"), testing::SizeIs(1));
    EXPECT_THAT(FindObjects(kContinue), testing::IsEmpty());
    game->Tap("Popups/Shown/NewCaseComponent*/**/Buttons/*");
    game->Tap("Popups/Shown/LevelUp*/**/Buttons/*");
    game->Aim(kContinue);
}

TEST_F(CrimeSceneFlowTest, PuttingTheGameAwayAtAnyMomentLeavesItPlayable) {
    OpenCase();
    // Taps, then pauses again and again until the next control can be reached. Between two pauses
    // the game runs for a short try of 0.2, so the pauses fall at many different points of the
    // transition.
    const auto tapThroughPauses = [this](const std::string& control, const std::string& next) {
        game->Tap(control);
        for (int pause = 0; pause < 200 && !game->TryAim(next, 0.2); ++pause) {
            game->SetPaused(true);
            game->Wait(2);
            game->SetPaused(false);
        }
    };
    tapThroughPauses(kCardPlay, "PreGame/Go/Play");
    tapThroughPauses("PreGame/Go/Play", "ReadyPrompt/**/Start");
    tapThroughPauses("ReadyPrompt/**/Start", "Hints/Hint");
    for (int find = 0; find < 3; ++find) {
        const bool isClue = FindHiddenObject(*game)->IsClue();
        // A clue opens a popup that has to be dismissed; after any other object the hint button is
        // tapped instead.
        tapThroughPauses(isClue ? "Popups/Shown/**/Buttons/*" : "Hints/Hint", "Hints/Hint");
        game->SetPaused(true);
        game->Wait(60);
        game->SetPaused(false);
    }
    FindAllHiddenObjects(*game);
    // Three pauses of 60 alone come to 180, so a total under 30 shows that the play clock stands
    // still while the game is away.
    EXPECT_LT(Shared<IScoreModel>().TimeElapsed, 30);
    game->WaitFor("Results/Scores");
    const auto granted = Winnings();
    tapThroughPauses("Results/Skip", kContinue);
    tapThroughPauses(kContinue, "Dialog/Skip");

    game->Aim("Dialog/Skip");
    EXPECT_EQ(Winnings(), granted);
}

TEST_F(CrimeSceneFlowTest, QuittingBetweenFindsLeavesTheClueToBeFoundAgain) {
    OpenCase();
    const auto before = Winnings();
    ReachReadyPrompt();
    game->Tap("ReadyPrompt/**/Start");
    // The body is empty because the condition does the finding. The loop ends on the find that was
    // the clue, with its popup about to open.
    while (!FindHiddenObject(*game)->IsClue()) {
    }
    game->Aim("Popups/Shown/**/Buttons/*");
    game->Quit();

    OpenCase();
    EXPECT_EQ(Winnings(), before);
    ReachReadyPrompt();
    game->Tap("ReadyPrompt/**/Start");
    // Neither the question whether to quit nor its answer is a tap on the room.
    game->WaitGone("ReadyPrompt");
    int misses = 0;
    Shared<PickupTouchFailedSignal>().Add(this, [&] { ++misses; });
    game->Back();
    game->Tap("Popups/Shown/**/text=No");
    FindAllHiddenObjects(*game);
    EXPECT_EQ(misses, 0);
    EXPECT_THAT(Shared<IPlayModel>().ListOfPickedUpObjects, testing::Contains("glove"));
}

/// A moment of the results at which the player closes the game.
struct Moment {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    /// Empty for the very frame of the grant.
    std::optional<std::pair<int, CurrencyType>> Flight;
};

class QuitDuringResultsTest : public CrimeSceneFlowTest, public testing::WithParamInterface<Moment> {};

// The winnings are read in the frame of the grant, before the chosen flight, and must be the same
// after a restart on the same data. This holds only if they are stored at the grant and the
// flights merely show them. The check for stars above zero keeps the comparison from passing on an
// empty account.
TEST_P(QuitDuringResultsTest, LosesNothing) {
    WinTheFirstGame();
    const auto granted = Winnings();
    ASSERT_GT(Balance(CurrencyType::Stars), 0);
    if (const auto flight = GetParam().Flight) {
        game->WaitUntil([&] { return IsInFlight(flight->first, flight->second); }, "the flight");
    }
    game->Quit();

    ReachMap();
    Shared<StartCaseSignal>().Dispatch("regatta_cup");
    game->Aim("Dialog/Skip");
    EXPECT_EQ(Winnings(), granted);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitDuringResultsTest,
                         testing::Values(Moment{"AtTheGrant"}, Moment{"AsAStarFlies", {{1, CurrencyType::Stars}}},
                                         Moment{"AsExperienceFlies", {{5, CurrencyType::Xp}}}),
                         [](const auto& moment) { return moment.param.Name; });

}  // namespace

}  // namespace tarnwick
