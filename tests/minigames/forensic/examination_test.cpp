/*
 * Plays forensic examinations through the real screens, from choosing a clue to the return to the
 * case. Each test gives a clue, dispatches the signal that selects it, and then checks the score,
 * the balances, the clue's state and whether saving is on. Saving is off while an examination runs
 * and has to come back on however it ends.
 */
#include "app/case_screen/main_menu_context.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "di/context.h"
#include "driver/forensic_play.h"
#include "driver/object_query.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "investigation/forensic_kit/forensic_kit_signals.h"
#include "minigames/forensic_games/dusting/rubbing.h"
#include "minigames/frame/forensic/minigame_score_model.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "profile/saving/save_buffer.h"
#include "signals/investigation_signals.h"
#include "support/game_test.h"
#include "ui_kit/pause_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

/// The case screen of the second case, which has a clue for each kind of examination.
class ExaminationTest : public GameTest {
protected:
    // Runs before each test body, so every test begins on the case screen of a selected case,
    // which Case and Examine need.
    ExaminationTest() {
        StartAtLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        game->Aim("Nodes/**/Unlocked");
        JumpToCase(*game, "music_hall");
    }

    static ICaseModel& Case() { return *Shared<GameModel>().SelectedCase(); }
    static int Balance(CurrencyType currency) { return Shared<ICurrencyService>().GetCurrencyAmount(currency); }

    // Fetches the clue's model anew from the case, so the checks and Examine refer to the clue
    // given last.
    void Give(const std::string& id) {
        GiveForensicClue(id);
        clue = Case().GetCaseComponentModelById(id)->As<IForensicsClueModel>();
    }

    // The signal belongs to the main menu's own context and not to the shared one, so this works
    // only while that screen is shown.
    void Examine() const {
        FindComponent<MainMenuContextView>()->GetContext()->Injections().Get<ForensicClueSelectedSignal>()->Dispatch(
            clue);
    }

    // The lesson comes up before the game and must be dismissed before the surface can be reached.
    void StartDusting() {
        Examine();
        game->Tap("MinigameTutorialPopup/**/Buttons/*");
        game->Aim("Dusting/**/Surface");
    }

    std::shared_ptr<IForensicsClueModel> clue;
};

TEST_F(ExaminationTest, TheRewardFallsToItsMinimumAndWaitsDuringAPause) {
    Give("oil_can");
    StartDusting();
    const IMinigameScoreModel& score = Shared<IMinigameScoreModel>();
    // The reward begins at 20 and has dropped by one after eleven seconds.
    game->Wait(11);
    game->ExpectText("HUD/Reward/Amount", "19");

    Shared<PauseGameSignal>().Dispatch();
    game->Wait(20);
    EXPECT_EQ(score.GetCurrentEnergyAmount(), 19);
    // The pause holds the reward but not the elapsed time: 11 + 20 seconds are already past 30.
    EXPECT_GT(score.GetElapsedGameplayTime(), std::chrono::seconds(30));

    // The first round waits long enough to reach the minimum of 5. The second resumes a game that
    // is not paused and waits on, to show that the reward stays there.
    for (int round = 0; round < 2; ++round) {
        Shared<ResumeGameSignal>().Dispatch();
        game->Wait(round == 0 ? 150 : 20);
        EXPECT_EQ(score.GetCurrentEnergyAmount(), 5);
    }
}

TEST_F(ExaminationTest, TheTimeTakenRunsFromReadyNotFromAnotherPopupClosedOverTheLesson) {
    Give("oil_can");
    Examine();
    game->WaitFor("MinigameTutorialPopup");
    const auto notice = std::make_shared<GenericPopupModel>();
    notice->TitleText = "Notice";
    notice->GenericPopupButtonModels = {ClosingButton("Fine")};
    // Shown at once over the lesson, so that closing it could be mistaken for closing the lesson.
    Shared<IPopupManager>().ShowNow(MakePopup({.AssetReference = PopupAssetReferences::GenericPopup, .Data = notice}));
    game->Tap("Popups/Shown/**/text=Fine");
    game->Wait(8);
    const IMinigameScoreModel& score = Shared<IMinigameScoreModel>();
    // Eight seconds have passed, but the lesson is still open and the clock must not have started.
    EXPECT_EQ(score.GetElapsedGameplayTime(), GameTimer::Duration::zero());

    game->Tap("MinigameTutorialPopup/**/Buttons/*");
    game->Wait(3);
    DustClue(*game);
    game->WaitFor("Results");
    const auto taken = std::chrono::duration_cast<std::chrono::seconds>(score.GetElapsedGameplayTime());
    // Three seconds of waiting plus the dusting fit below six; the eight seconds spent on the
    // lesson would not.
    EXPECT_LT(taken, std::chrono::seconds(6));
    // The cast above cuts off fractions of a second, as the shown time must do for the two to
    // agree.
    game->ExpectText("Results/**/Time/Value", fmt::format("00:00:{:02}", taken.count()));
}

/// The same case screen, in a window of the given size.
class DustingStrokeTest : public ExaminationTest, public testing::WithParamInterface<Vec2> {};

TEST_P(DustingStrokeTest, AStrokeOfOneFrameLeavesNoGap) {
    // The size changes before the clue is opened, so the game is laid out for the new window from
    // its start.
    Engine::Display().size = GetParam();
    game->Step(3);
    Give("oil_can");
    StartDusting();
    const Rect cover = ScreenRectOf(*game->WaitFor("Dusting/**/Cover"));
    // Runs from a fifth of the width left of the cover to a fifth right of it within one frame.
    // The game therefore sees few pointer positions and has to fill in the dabs between them.
    game->Drag(cover.At({-0.2F, 0.5F}), cover.At({1.2F, 0.5F}), GameDriver::kFrame);

    const Pixels& remains = FindComponent<CameraMasking>()->Mask().Remains()->GetPixels();
    const auto isDusty = [](Color32 texel) { return texel.a > 0; };
    EXPECT_TRUE(std::ranges::none_of(remains.Row(remains.Height() / 2), isDusty));
    // Dust left at a quarter of the height shows that the stroke cleaned a band and not the whole
    // cover.
    EXPECT_TRUE(std::ranges::any_of(remains.Row(remains.Height() / 4), isDusty));
}

// The smallest window, the usual one and a wide one.
INSTANTIATE_TEST_SUITE_P(Windows, DustingStrokeTest,
                         testing::Values(Vec2{1024, 576}, Vec2{1280, 720}, Vec2{2400, 1080}));

TEST_F(ExaminationTest, AHastyDoubleContinueGrantsTheRewardOnceAndLeavesOnce) {
    Give("oil_can");
    // Also the cover that has nothing to rub off.
    clue->VO().Sprite.SetCachedAsset(std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(8, 8))));
    StartDusting();
    // The star was paid at the start, while the coins come only at the end.
    EXPECT_EQ(Balance(CurrencyType::Stars), 0);
    EXPECT_FALSE(Shared<ISaveBuffer>().SaveEnabled());
    const int coins = Balance(CurrencyType::Soft);
    int returns = 0;
    // Counts returns to the case, as a second one would not be visible on the screen.
    Shared<StartMainMenuSignal>().Add([&returns] { ++returns; });

    game->TapAt({640, 360});
    const Vec2 button = game->Aim("Results/**/Continue");
    // The results are shown but nothing is paid yet, so the coins below can come only from the
    // taps.
    ASSERT_EQ(Balance(CurrencyType::Soft), coins);
    game->TapAt(button);
    // Taps the remembered point without looking for the button again, which may already be on its
    // way out.
    game->TapAt(button);
    game->WaitFor("MainMenu");
    // Leaves time for a second reward or return to show up before the counts are checked.
    game->Wait(3);

    EXPECT_EQ(Balance(CurrencyType::Soft), coins + 20);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(clue->StateValue(), Completed);
    EXPECT_FALSE(Case().ForensicsClueBeingAnalyzed);
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
}

TEST_F(ExaminationTest, APriceWithoutStarsHoldsNothingUp) {
    Give("oil_can");
    clue->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Soft, 0));
    // A flight of stars that nothing will start.
    Shared<CurrencyAnimationService>().RegisterForTransaction(0, CurrencyType::Stars, TransactionType::Debit, {});
    StartDusting();
    // The clue becomes active although the flight never lands, so a price in coins must not wait
    // for stars.
    EXPECT_EQ(clue->StateValue(), Active);
}

TEST_F(ExaminationTest, AGameThatCannotStartLeadsBackAndIsThenFreeToTryAgain) {
    Give("torn_page");
    // Takes the prefab's name away and keeps it, so that the same clue can be repaired below.
    const std::string puzzle = std::exchange(clue->VO().MinigamePrefab.AssetName, "");
    game->Logs().Expect("No clue with a MinigamePrefab");
    Examine();
    // Waiting for the case screen to go first makes sure that the desk found next is the one
    // returned to.
    game->WaitGone("MainMenu");
    game->Aim("Desk/Bar/Tasks");
    // The star stays spent and the clue stays active, so the second try has to open with a balance
    // of zero.
    EXPECT_EQ(clue->StateValue(), Active);
    EXPECT_EQ(Balance(CurrencyType::Stars), 0);
    EXPECT_FALSE(Case().ForensicsClueBeingAnalyzed);
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());

    clue->VO().MinigamePrefab.AssetName = puzzle;
    Examine();
    game->Aim("ReadyPrompt/**/Start");
}

TEST_F(ExaminationTest, TheScannerNeedsAStarReopensAnUnfinishedScanAndLetsSavingGoOn) {
    Give("suitcase");
    // Spends the star that the examination costs, so a popup opens in place of the scanner and the
    // clue remains available.
    Shared<ICurrencyService>().Spend(CurrencyType::Stars, 1, false);
    Examine();
    game->Tap("Popups/Shown/**/Close");
    EXPECT_EQ(clue->StateValue(), Available);

    Give("suitcase");
    Examine();
    game->Aim("Scanner/**/Scan");
    EXPECT_FALSE(Shared<ISaveBuffer>().SaveEnabled());
    // Leaves the scan unfinished: the clue under analysis is cleared and the case screen is
    // started again while the clue is still active.
    Case().ForensicsClueBeingAnalyzed.reset();
    Shared<StartMainMenuSignal>().Dispatch();
    // Nothing selects the clue this time; the case screen must give way to the scanner by itself.
    game->WaitGone("MainMenu");

    game->Tap("Scanner/**/Scan");
    game->WaitGone("Scanner");
    EXPECT_EQ(clue->StateValue(), Completed);
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
}

}  // namespace
}  // namespace tarnwick
