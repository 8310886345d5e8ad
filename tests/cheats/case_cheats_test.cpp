/*
 * Types cheats into the console of a running game and checks what they change on the screen, in
 * the models and in the signals. The tests of the case cheats go through the map and open a case
 * first, because those commands come and go with the case screen. Two of them listen on the
 * injector of the case's debug context and record what is dispatched, which gives the order as
 * well as the content. The last two tests need no case: they work through the popup queue's own
 * checks and the localisation test screen.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "app/cheats/debug_contexts.h"
#include "case/case_signals.h"
#include "case/definitions/case_component_vo.h"
#include "case/model/case_model_interface.h"
#include "case/model/cases_database.h"
#include "case/model/evidence_model_interfaces.h"
#include "case/model/game_model.h"
#include "case/model/story_model_interfaces.h"
#include "cheats/cheats_fixture.h"
#include "cheats/localisation_test.h"
#include "di/context.h"
#include "driver/forensic_play.h"
#include "driver/object_query.h"
#include "engine/event/tracked.h"
#include "engine/platform/crypto.h"
#include "engine/text/text.h"
#include "signals/economy_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST_F(CheatsGameTest, TheCaseCheatsComeWithTheCaseScreenAndGoWithIt) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    EXPECT_THAT(Run("module.list"), Contains("  [LOADED]     sagamap"));
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   case"));
    // Without a case the cheat finds nothing to open.
    EXPECT_THAT(Run("case.unlockCrimeScenes"), ElementsAre());

    // Opening the case swaps the two modules: the case's commands appear and the map's go.
    JumpToCase(*game, "regatta_cup");
    EXPECT_THAT(Run("module.list"), Contains("  [LOADED]     case"));
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   sagamap"));
    EXPECT_THAT(Run("case.unlockCrimeScenes"), ElementsAre("0"));
    for (const auto& scene : Shared<GameModel>().SelectedCase()->GetCrimeSceneModels()) {
        EXPECT_NE(scene->StateValue(), CaseComponentState::Unknown) << scene->VO().Id;
    }
    ClearDesk(*game);

    // The balances are read just before the cheat, so the checks below measure only what its
    // popups grant, whatever the player had earned until then.
    const int coins = Player().Balance(CurrencyType::Soft);
    const int refills = Player().Balance(CurrencyType::EnergyConsumableLarge);
    EXPECT_THAT(Run("case.popups.rewards"), ElementsAre("0"));
    ClearDesk(*game);
    EXPECT_EQ(Player().Balance(CurrencyType::Soft), coins + 10);
    EXPECT_EQ(Player().Balance(CurrencyType::EnergyConsumableLarge), refills + 5);

    EXPECT_THAT(Run("case.popups.medals"), ElementsAre("0"));
    game->WaitFor("NewMedal");
    ClearDesk(*game);

    game->Back();
    game->Tap("Popups/Shown/**/text=OK");
    // Aiming at the map's first node comes before the module list is read, so that the check is
    // made with the map back on the screen.
    game->Aim(kFirstNode);
    EXPECT_THAT(Run("module.list"), Contains("  [UNLOADED]   case"));
    // The case's popup cheats leave with its module, while the download command is still
    // registered without it.
    EXPECT_EQ(debugger::CLI::Find("case.popups.rewards"), nullptr);
    EXPECT_NE(debugger::CLI::Find("case.downloadCase3"), nullptr);
}

TEST_F(CheatsGameTest, TheDiscoveryPopupCheatsShowTheFirstComponentOfTheirKind) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    Run("sagamap.unlockAllCases");
    // Its second crime scene is the first that is not a classic one.
    JumpToCase(*game, "lighthouse");
    const Ref<CaseDebuggerContextView> view = FindComponent<CaseDebuggerContextView>();
    ASSERT_TRUE(view);
    // The signals are taken from the case's own context, so the listeners sit on the same
    // instances that its cheats are given.
    Injector& injections = view->GetContext()->Injections();
    const auto caseModel = Shared<GameModel>().SelectedCase();
    Tracked listener;
    std::vector<std::string> shown;
    injections.Get<NewCrimeScenePopupSignal>()->Add(
        &listener, [&](const std::shared_ptr<ICrimeSceneModel>& scene) { shown.push_back(scene->VO().Id); });
    // The flag is kept as a suffix, so the expected list also checks that the clue popup was asked
    // for with it set.
    injections.Get<NewCluePopupSignal>()->Add(&listener, [&](const std::shared_ptr<IClueModel>& clue, bool now) {
        shown.push_back(clue->VO().Id + (now ? " now" : ""));
    });
    injections.Get<NewSuspectPopupSignal>()->Add(
        &listener, [&](const std::shared_ptr<ISuspectModel>& suspect) { shown.push_back(suspect->VO().Id); });
    injections.Get<NewSuspectTraitPopupSignal>()->Add(&listener, [&](const std::shared_ptr<ISuspectModel>& suspect) {
        // Written down at the moment of the signal, so it shows which traits were known when the
        // popup was asked for. Unknown ones become a question mark.
        std::string known = suspect->VO().Id + ":";
        for (const auto& trait : suspect->TraitModels()) {
            known += trait->StateValue() == CaseComponentState::Unknown ? " ?" : " " + trait->VO().Id;
        }
        shown.push_back(known);
    });
    // Each popup is cleared before the next command, so none is left over the one that follows.
    for (const char* line : {"case.popups.crimescene", "case.popups.bonuscrimescene", "case.popups.clue",
                             "case.popups.suspect", "case.popups.suspecttrait"}) {
        EXPECT_THAT(Run(line), ElementsAre("0")) << line;
        ClearDesk(*game);
    }
    const auto suspect = caseModel->GetSuspectModels().front();
    // The cheat is expected to make the first two traits known. For a suspect with four traits the
    // text is the suspect's id, a colon, two trait ids and two question marks.
    std::string firstTwo = suspect->VO().Id + ":";
    for (std::size_t index = 0; index < suspect->TraitModels().size(); ++index) {
        firstTwo += index < 2 ? " " + suspect->TraitModels()[index]->VO().Id : " ?";
    }
    // There is one entry per command, in the order they were run, so a signal that was sent twice
    // or not at all would fail here too.
    EXPECT_THAT(shown,
                ElementsAre("watch_room", "lamp_gallery", caseModel->GetForensicsClueModels().front()->VO().Id + " now",
                            suspect->VO().Id, firstTwo));
}

TEST_F(CheatsGameTest, TheUnlockTaskCheatCompletesTheCaseAndSetsTheTaskForTheNext) {
    StartWithConsole();
    CompleteTutorial();
    PlayToTheMap();
    Run("sagamap.unlockAllCases");
    const CaseVOs& cases = Shared<ICasesDatabase>().GetCases();
    // The first case stays open for the whole test because its context supplies the commands and
    // signals. Below, only the selected id changes.
    JumpToCase(*game, cases.front()->Id);
    const Ref<CaseDebuggerContextView> view = FindComponent<CaseDebuggerContextView>();
    ASSERT_TRUE(view);
    Injector& injections = view->GetContext()->Injections();
    Tracked listener;
    std::vector<std::string> heard;
    // A null task is recorded as "none", so a "task" entry proves that a real one was passed.
    injections.Get<AddNewActiveTaskSignal>()->Add(
        &listener, [&](const std::shared_ptr<TaskModel>& task) { heard.push_back(task ? "task" : "none"); });
    injections.Get<AddOrUpdateTrackerConsumablesSignal>()->Add(&listener, [&] { heard.push_back("refresh"); });

    // The last case has no next one: only the tracker is refreshed.
    GameModel& gameModel = Shared<GameModel>();
    gameModel.CurrentlySelectedCaseId = cases.back()->Id;
    // Remembered so that the check after the cheat can show that the last case was not completed
    // by it.
    const CaseComponentState lastState = gameModel.GetCase(cases.back()->Id)->StateValue();
    EXPECT_THAT(Run("case.addCaseUnlockTask"), ElementsAre("0"));
    EXPECT_EQ(gameModel.GetCase(cases.back()->Id)->StateValue(), lastState);
    EXPECT_THAT(heard, ElementsAre("refresh"));

    // Emptied so that the next check sees only the second run. The first case does have a
    // successor, so it is completed and the new task is announced before the tracker is refreshed.
    heard.clear();
    gameModel.CurrentlySelectedCaseId = cases.front()->Id;
    EXPECT_THAT(Run("case.addCaseUnlockTask"), ElementsAre("0"));
    EXPECT_EQ(gameModel.SelectedCase()->StateValue(), CaseComponentState::Completed);
    EXPECT_THAT(heard, ElementsAre("task", "refresh"));
}

TEST_F(CheatsGameTest, ThePopupChecksShowTheirPopupsInTheOrderThatTheQueueKeeps) {
    StartWithConsole();
    EXPECT_THAT(Run("general.popups.testQueue"), ElementsAre("0"));
    // The queue checks announce themselves in the console with lines that begin with equals signs.
    // Reading those lines tells how far the run has come.
    const auto banners = [this] {
        std::vector<std::string> found;
        for (const auto& event : console->Events()) {
            if (event->Message().starts_with("=====")) {
                found.push_back(event->Message());
            }
        }
        return found;
    };
    // The emptiness test comes first because there is no last banner to look at until the first
    // check has begun.
    const auto done = [&] { return !banners().empty() && banners().back().find("Done!") != std::string::npos; };
    std::vector<std::string> shown;
    while (!done()) {
        // Waits for either a popup or the end, since after the last popup no further one would
        // arrive.
        game->WaitUntil([&] { return done() || !FindObjects("GenericPopup/Panel/Title").empty(); }, "a popup");
        if (done()) {
            break;
        }
        // Popups that open together arrive over a few frames. Each has one button, and only the top one's can be
        // pressed.
        game->Step(10);
        const auto titles = FindObjects("GenericPopup/Panel/Title");
        // The object query counts from 1 and the vector from 0, so button 1 belongs to titles[0].
        // The short time limit lets the loop move on quickly from a button that is covered by
        // another popup.
        for (std::size_t index = 1; index <= titles.size(); ++index) {
            const std::string button = fmt::format("GenericPopup/**/text=OK@{}", index);
            if (game->TryAim(button, 0.1)) {
                // The title is read before the tap, because the popup may be closed or reused once
                // its button is pressed.
                const std::string title = titles[index - 1]->GetComponent<Text>()->GetText();
                // Generated titles differ from run to run. Replacing them with a question mark
                // keeps the expected list fixed.
                shown.push_back(IsGuid(title) ? "?" : title);
                game->Tap(button);
                break;
            }
        }
        // Closed popups are kept for reuse.
        game->WaitUntil(
            [&] {
                // A reused popup can bring the count back to what it was, so a change in the
                // objects or in their order also counts as closing.
                return FindObjects("GenericPopup/Panel/Title").size() != titles.size() || done() ||
                       FindObjects("GenericPopup/Panel/Title") != titles;
            },
            "the popup to close");
    }
    EXPECT_THAT(shown,
                ElementsAre("TestShowNow", "TestSingleInQueue", "TestQueue1", "TestQueue2", "TestQueue3", "?", "?", "?",
                            "New Popup", "?", "New Popup", "?", "?", "Queued popup 1", "Hijack all the things",
                            "Queued popup 2", "Queued popup 3", "Queued popup 1", "Show Now 3", "Show Now 2",
                            "Show Now 1", "Queued popup 2", "Show now redux", "Queued popup 3", "Queued popup 1"));
    const std::string side(55, '=');
    const std::vector<std::string> all = banners();
    // Asserted first because the lines below read the entry at index 7. That is the eighth and
    // last check, and the ninth banner reports the end.
    ASSERT_EQ(all.size(), 9U);
    EXPECT_EQ(all.front(), side + " Running: TestShowNow " + side);
    EXPECT_EQ(all[7], side + " Running: TestClearQueue " + side);
    EXPECT_EQ(all.back(), side + " Done! " + side);
}

TEST_F(CheatsGameTest, TheLocalisationTestShowsEachLanguageInItsFont) {
    StartWithConsole();
    EXPECT_THAT(Run("localisation.loadtestscene"), ElementsAre("0"));
    game->Tap("LocalisationTest/**/Language/Caption");
    // Pictures are taken only when the variable is set, and its value is the folder they go to.
    // The extra frames give the opened list time to be drawn.
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Step(10);
        game->Screenshot(std::filesystem::path(shots) / "localisation_languages.png");
    }
    game->Tap("LocalisationTest/**/Language/Options/Japanese");
    // The list has to be gone before the next tap.
    game->WaitGone("LocalisationTest/**/Language/Options");
    game->Tap("LocalisationTest/**/text=Show text");
    game->ExpectText("LocalisationTest/**/Sample", "時計塔は正午に止まりました。");
    if (const char* shots = std::getenv("TARNWICK_SHOTS")) {
        game->Screenshot(std::filesystem::path(shots) / "localisation_japanese.png");
    }
    // The five languages of one file share its sample.
    game->Tap("LocalisationTest/**/Language/Caption");
    game->Tap("LocalisationTest/**/Language/Options/German");
    game->Tap("LocalisationTest/**/text=Show text");
    game->ExpectText("LocalisationTest/**/Sample", "Die Turmuhr blieb um zwölf stehen.");
    // The file name is the language's name in small letters, with an underscore for the space.
    EXPECT_EQ(LocalisationTest::GetLocFilePath("Brazilian Portuguese"), "LocalisationTest/brazilian_portuguese");
    game->Tap("LocalisationTest/**/Close");
    game->WaitGone("LocalisationTest");
}

}  // namespace
}  // namespace tarnwick
