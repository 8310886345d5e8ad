/*
 * Plays the case screen through its real buttons and checks what the player sees: scene and clue
 * cards, the bars, music, leaving the case and the progress sheet after a cutscene. The tests open
 * a case through DeskTest, change its models directly where playing would take too long, and then
 * look at the scene's objects or texts. Signals that would lead off the screen are caught by
 * listeners. ProgressionScreenTest adds a case that stands still, in which cutscenes are reported
 * one by one.
 */
#include "case/dialogs/cutscene_commands.h"
#include "case/dialogs/dialog_signals.h"
#include "config/game/common_configs.h"
#include "config/game_config_database_interface.h"
#include "di/context.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/playlist_controller.h"
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "investigation/case_screen/main_menu_commands.h"
#include "investigation/crime_scenes/crime_scene_card.h"
#include "investigation/desk_fixture.h"
#include "investigation/progression/case_progression_commands.h"
#include "localization/localization_manager_interfaces.h"
#include "minigames/frame/results/game_results_star.h"
#include "profile/player_model.h"
#include "signals/minigames_signals.h"
#include "ui_kit/audio/sound_event_names.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;
using CaseScreenTest = DeskTest;

TEST_F(CaseScreenTest, CardsShowTheirLocksAndStarsAndOneAtATimeCanBePlayed) {
    OpenAt(TaskType::VisitCrimeScene);
    const auto boathouse = Get<ICrimeSceneModel>("boathouse");
    const auto teaRoom = Get<ICrimeSceneModel>("tea_room");
    boathouse->StarsAttained = 2;
    boathouse->PartialStarFill = 0.4F;
    teaRoom->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, 12));
    Shared<GameModel>().SetActiveMainMenuSection(MainMenuSectionEnum::Suspects);
    ShowDesk();
    game->Tap("Tablet/Close");
    // The stars change while the desk is already shown, so the card has to follow the model. The
    // tea room costs 12, and 12 - 9 leaves the 3 of the text.
    Case().StarsAttained.SetValue(9);
    game->ExpectText("SceneCard@2", "Win 3 more");
    const auto card = FindComponent<CrimeSceneElementView>();
    // Stars are indexed from zero. With two attained, index 1 is full and index 2 is the star in
    // progress, partly filled by the 0.4 and marked by the arrow.
    EXPECT_TRUE(card->gameResultStars[1]->FullFillImage->Node().IsActiveSelf());
    EXPECT_TRUE(card->gameResultStars[2]->PartialFillImage->Node().IsActiveSelf());
    EXPECT_FALSE(card->gameResultStars[2]->FullFillImage->Node().IsActiveSelf());
    EXPECT_TRUE(card->arrowImages[2]->Enabled() && !card->arrowImages[1]->Enabled());
    EXPECT_FALSE(Shows("Photo/New"));

    // The state alone opens the card: the 12 stars are neither reached nor spent here.
    teaRoom->State.SetValue(Available);
    game->ExpectText("SceneCard@2", "Tap to search");
    game->Tap("SceneCard@2");
    EXPECT_EQ(Case().CurrentlySelectedCrimeScene, teaRoom);
    game->Tap("Bar/Tasks");
    game->Tap(kFirstTask);
    // The first task is to visit the boathouse, so following it takes the selection back from the
    // tea room. A single Play button shows that the former card gave its own up.
    EXPECT_EQ(Case().CurrentlySelectedCrimeScene, boathouse);
    EXPECT_EQ(FindObjects("Selected/Play").size(), 1U);

    std::shared_ptr<ICrimeSceneModel> requested;
    // The signal's own commands are removed first. The tap then only records the requested scene
    // and starts no search.
    Shared<StartHOGSignal>().BoundChains().Clear();
    Shared<StartHOGSignal>().Add(this, [&](const auto& scene) { requested = scene; });
    game->Tap("Selected/Play");
    EXPECT_EQ(requested, boathouse);
}

TEST_F(CaseScreenTest, ACardKeepsItsLookWhileTheScreenIsBeingCovered) {
    OpenAt(TaskType::ExamineClue);
    ShowDesk();
    game->Tap("Tabs/ForensicKit");
    WaitFor(RunCommands<DisableCutscenesCommand, TransitionOutCommand>());
    // The clue is completed while the screen is covered. The card must still look unfinished, and
    // turns to Done only after TransitionInCommand has uncovered it.
    Get("teapot")->State.SetValue(Completed);
    EXPECT_FALSE(Shows("ForensicCard/Done"));
    WaitFor(RunCommands<TransitionInCommand>());
    game->WaitFor("ForensicCard/Done");
}

TEST_F(CaseScreenTest, ANewCardSaysWhatItsModeAsks) {
    OpenAt(TaskType::VisitCrimeScene);
    const auto boathouse = Get<ICrimeSceneModel>("boathouse");
    ShowDesk();
    const auto card = FindComponent<CrimeSceneElementView>();
    for (const auto& [mode, hint] : {std::pair{GameplayModeType::HiddenObjectClassic, "Tap to search"},
                                     std::pair{GameplayModeType::HiddenObjectBeatTheClock, "Beat the clock"},
                                     std::pair{GameplayModeType::SpotTheDifference, "Spot the differences"},
                                     std::pair{GameplayModeType::TilesSwap, "Swap the tiles"}}) {
        // The card was drawn before the mode changed, so RefreshView has it drawn again for each
        // row.
        boathouse->VO().GameplayModeType = mode;
        card->RefreshView();
        EXPECT_EQ(card->newTouchText->GetText(), hint);
    }
}

TEST_F(CaseScreenTest, AStarNotYetWonKeepsAnEmptyArmHoweverNearItIs) {
    OpenAt(TaskType::VisitCrimeScene);
    const auto boathouse = Get<ICrimeSceneModel>("boathouse");
    boathouse->StarsAttained = 2;
    ShowDesk();
    const auto card = FindComponent<CrimeSceneElementView>();
    // Two stars are attained, so index 2 is the next one to win.
    const GameResultsStar& next = *card->gameResultStars[2];
    // In the star's picture, 128 wide, the left tip begins at 10 and the right arm at 92.
    float previous = 10.F / 128;
    // Each fill must exceed the one before, and the first must exceed 10/128, about 0.08, where
    // the star's picture begins. So even a share of 0.01 is visible.
    for (const float share : {0.01F, 0.4F, 0.99F, 1.F}) {
        SCOPED_TRACE(share);
        boathouse->PartialStarFill = share;
        card->RefreshView();
        EXPECT_FALSE(next.FullFillImage->Node().IsActiveSelf());
        EXPECT_GT(next.PartialFillImage->FillAmount(), previous);
        // 92/128 is about 0.72. Even a share of 1 stops there, which leaves the right arm empty
        // until StarsAttained itself rises.
        EXPECT_LE(next.PartialFillImage->FillAmount(), 92.F / 128);
        previous = next.PartialFillImage->FillAmount();
    }

    boathouse->StarsAttained = 3;
    boathouse->PartialStarFill = 0;
    card->RefreshView();
    EXPECT_TRUE(next.FullFillImage->Node().IsActiveSelf());
    // With a share of 0 the following star stays at a fill of exactly 0 and does not start from
    // the picture's left tip.
    EXPECT_EQ(card->gameResultStars[3]->PartialFillImage->FillAmount(), 0);
}

TEST_F(CaseScreenTest, BothBarsKeepOneMarginFromTheSidesAtEveryShape) {
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    game->Tap("Tablet/Close");
    const auto rect = [](const std::string& name) { return ScreenRectOf(*FindObjects(name).at(0)); };
    // The shapes run from 4:3 to 8:3, so that both the width and the height get to decide the
    // canvas scale.
    for (const Vec2 screen : {Vec2{2048, 1536}, Vec2{1280, 800}, Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{2560, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Engine::Display().size = screen;
        // The new size needs these steps to reach the layout before the rectangles are measured.
        game->Step(2);
        // 40 units of a canvas that is at least 2560 by 1440.
        const float margin = 40 * std::min(screen.x / 2560, screen.y / 1440);
        // At 2048x1536 the width decides: 2048 / 2560 = 0.8, a margin of 32 pixels. At 2400x1080
        // the height does: 1080 / 1440 = 0.75, a margin of 30. One pixel either way is allowed.
        EXPECT_NEAR(rect("Strip/Experience").min.x, margin, 1);
        EXPECT_NEAR(rect("Desk/Bar/Map").min.x, margin, 1);
        EXPECT_NEAR(rect("EconomyBar/**/Settings").max.x, screen.x - margin, 1);
        EXPECT_NEAR(rect("Desk/Bar/Tasks").max.x, screen.x - margin, 1);
        // The counters keep their order and leave the gear free.
        EXPECT_LT(rect("Strip/Experience").max.x, rect("Strip/Stars").min.x);
        EXPECT_LT(rect("Strip/Stars").max.x, rect("Strip/Coins/Counter").min.x);
        EXPECT_LT(rect("Strip/Coins/Counter").max.x, rect("Strip/Bucks").min.x);
        EXPECT_LT(rect("Strip/Bucks").max.x, rect("EconomyBar/**/Settings").min.x);
    }
}

TEST_F(CaseScreenTest, ItsOwnTuneTakesOverFromTheAccusationsTune) {
    OpenWith();
    const auto music = Audio::FindPlaylistController("CommonPlaylistController");
    Audio::TriggerPlaylistClip(SoundEventNames::AccuseSuspectTrack);
    // Asserted, not expected: unless the accusation's track is really playing, the check below
    // would not show that one tune replaced another.
    ASSERT_EQ(music->CurrentClip()->Name(), "music/one_of_you");

    RunCommands<StartMainMenuMusicCommand>();
    EXPECT_EQ(music->CurrentClip()->Name(), "music/tea_and_questions");
}

TEST_F(CaseScreenTest, TheCaseIsLeftOnlyOnConfirmation) {
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    const Promise<> left;
    // The lambda holds a copy of the promise, and copies share their state, so resolving it there
    // is seen through left below.
    Shared<GoToSagaMapSignal>().AddOnce([left] { left.Resolve(); });
    for (const std::string refusal : {"text=Cancel", "Close"}) {
        game->Tap("Bar/Map");
        game->Tap("Popups/Shown/**/" + refusal);
        // The map button must be within reach again, which shows that the popup is gone before the
        // next refusal is tried.
        game->Aim("Bar/Map");
    }
    EXPECT_TRUE(left.IsPending());
    // A refusal must also end the commands that were waiting for the answer, or they would remain
    // active behind the screen.
    EXPECT_TRUE(Context::Root()->Commands().ActiveCommands(true).empty());

    // The back key asks the same question as the map button, and OK is what finally sends the
    // signal.
    game->Back();
    game->Tap("Popups/Shown/**/text=OK");
    EXPECT_TRUE(left.IsResolved());
}

// The tray names a clue by its room's own text, and the cards by the clue's: one clue reads the same on both.
TEST_F(CaseScreenTest, EveryClueIsSpeltInTheTrayAsOnItsCards) {
    int compared = 0;
    for (const char* id : {"regatta_cup", "music_hall", "lighthouse"}) {
        caseId = id;
        Open();
        const auto& texts = Shared<IExtendedLocalizationManager>();
        const auto keys = texts.GetKeys(texts.GetLocale()).value_or(std::vector<std::string>{});
        std::vector<std::shared_ptr<IClueModel>> clues;
        std::ranges::copy(Case().GetLaboratoryClueModels(), std::back_inserter(clues));
        std::ranges::copy(Case().GetForensicsClueModels(), std::back_inserter(clues));
        for (const auto& scene : Case().GetCrimeSceneModels()) {
            for (const auto& clue : clues) {
                // An asset named Hall and an object named cup would give ID_HALL_CUP.
                const std::string inTray = Unicode::ToUpper(
                    fmt::format("ID_{}_{}", scene->VO().VisualsPrefab.AssetName, clue->VO().CrimeSceneObjectId));
                // Every clue is tried against every scene, and most such pairs need not have a
                // text. Only keys that exist are compared.
                if (std::ranges::find(keys, inTray) != keys.end()) {
                    EXPECT_EQ(texts.GetString(inTray), texts.GetString(clue->VO().NameKey)) << id << ": " << inTray;
                    ++compared;
                }
            }
        }
        Leave();
    }
    // Without a minimum the test would pass even if the key's pattern matched nothing.
    EXPECT_GE(compared, 8);
}

class ProgressionScreenTest : public DeskTest {
protected:
    ProgressionScreenTest() {
        OpenWith();
        // The screen is uncovered and input released here, because these tests tap without calling
        // ShowDesk.
        WaitFor(RunCommands<TransitionInCommand, DisableGlobalInputBlockingCommand>());
    }

    /// The steps that follow a cutscene.
    Promise<> Report(const std::string& cutsceneId) {
        // cutsceneId must name a cutscene of the open case. The promise returned resolves after
        // the last of the three commands, so a caller can act on the sheet while it is still
        // pending.
        const auto cutscenes = Case().GetCutsceneModels(true);
        const auto cutscene = *std::ranges::find(cutscenes, cutsceneId, &ICutsceneModel::ScriptID);
        cutscene->State.SetValue(Completed);
        // Report runs several times in one test, so the former cutscene's binding is removed
        // before this one takes its place.
        Injector::CrossContext().Unbind<ICutsceneModel>();
        Injector::CrossContext().Bind<ICutsceneModel>().ToValue(cutscene);
        return RunCommands<PrepareCaseProgressionCommand, ShowCaseProgressionCommand, HideCaseProgressionCommand>();
    }
};

TEST_F(ProgressionScreenTest, EachBeatFillsTheBarAndPaysBeforeThePlayerMayContinue) {
    const CommonVO& config = *Shared<IGameConfigDatabase>().CommonConfig;
    // The rows build on each other, since each starts at the percentage where the last one ended.
    // The row that reaches 100% expects the chapter's reward in place of the beat's.
    for (const auto& [cutscene, from, to, coins] : {std::tuple{"intro", "0%", "50%", config.CoinsEarnedPerStoryBeat},
                                                    {"result", "50%", "75%", config.CoinsEarnedPerStoryBeat},
                                                    {"alibi", "75%", "100%", config.CoinsEarnedChapterComplete}}) {
        const int before = Balance(CurrencyType::Soft);
        const auto done = Report(cutscene);
        // stoi reads the digits before the percent sign. The bar may already be moving when it is
        // first seen, so it may stand up to 4 points above its start.
        EXPECT_LT(std::stoi(TextsOf(*game->WaitFor("Progress/Bar")).at(0)) - std::stoi(from), 5);
        // Going back while the bar fills must not end the sheet. Only Continue, once the bar has
        // arrived, resolves the promise.
        game->Back();
        EXPECT_TRUE(done.IsPending());
        game->ExpectText("Progress/Bar", to);
        game->Tap("Offer/Continue");
        EXPECT_TRUE(done.IsResolved());
        EXPECT_EQ(Balance(CurrencyType::Soft), before + coins);
    }
}

TEST_F(ProgressionScreenTest, AChaptersOpeningShowsOnlyItsTitleAndAnotherChaptersCutsceneNothing) {
    const int before = Balance(CurrencyType::Soft);
    // This one resolves without a tap, so no sheet waited for the player.
    EXPECT_TRUE(Report("encore").IsResolved());

    // A weight of 0 turns the intro into an opening that adds no progress.
    Get<ICutsceneModel>("intro")->VO().ProgressionWeight = 0;
    const auto done = Report("intro");
    game->Aim("Offer/Continue");
    EXPECT_TRUE(Shows("Sheet/Chapter") && !Shows("Sheet/Progress") && !Shows("Sheet/Reward"));
    // Once Continue can be reached, going back closes the sheet too. Neither report has paid any
    // coins.
    game->Back();
    WaitFor(done);
    EXPECT_EQ(Balance(CurrencyType::Soft), before);
}

}  // namespace
}  // namespace tarnwick
