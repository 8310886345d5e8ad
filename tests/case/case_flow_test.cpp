/*
 * Plays cases through the open-case fixture and checks what survives leaving, reopening, saving, a
 * version change and a failed opening. Some tests play a whole case by its tasks and compare
 * serialized progress around every reopening; others replace the states of the case with a few
 * steps and drive them by signals. The model is shared through the cross-context injector, so
 * several tests depend on whether it is bound and initialized at a given moment. The last test
 * opens a case by commands alone.
 */
#include "case/dialogs/load_dialog_commands.h"
#include "case/lifecycle/case_defaults_commands.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/lifecycle/case_progression_saving.h"
#include "case/lifecycle/open_case_commands.h"
#include "case/model/case_save_data.h"
#include "case/open_case_fixture.h"
#include "config/game_config_database_interface.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/initialize_player_commands.h"
#include "profile/player_model.h"
#include "profile/player_progression_service.h"
#include "profile/saving/save_buffer.h"
#include "signals/economy_signals.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;
using testing::ElementsAre;

class CaseFlowTest : public OpenCaseTest {
protected:
    /// Plays by the tasks until only the next case is left. After every action, leaving and coming back must show
    /// the same progress and tasks.
    void PlayWithReopening() {
        Open();
        // The limit of 200 turns a case that never runs out of actions into a failure instead of
        // an endless loop. A failed ASSERT returns from this helper only, so the calling test
        // still goes on to its own checks.
        for (int action = 0; Act(); ++action) {
            ASSERT_LT(action, 200);
            // Both snapshots have to be taken before Leave, so that they hold the state in play
            // and not one that was already restored.
            const std::string progress = ProgressOfPlay();
            const auto tasks = Tasks();
            Leave();
            Open();
            ASSERT_EQ(ProgressOfPlay(), progress) << "after action " << action;
            ASSERT_EQ(Tasks(), tasks) << "after action " << action;
        }
        EXPECT_EQ(Case().StateValue(), Completed);
    }

    // Summary first, then details: the test that reads a save back joins the two parts in the same
    // order. The play clock is included, so this suits only comparisons with a state captured at
    // the same moment.
    std::string Progress() const {
        return Case().CopyToSaveData().Serialize() + Case().CopyDetailsToSaveData().Serialize();
    }
    /// Without the play clock of the analytics, which runs on whenever the case is open.
    std::string ProgressOfPlay() const {
        CaseProgressionDetailsSaveData details = Case().CopyDetailsToSaveData();
        details.SessionTimestamp = 0;
        details.AccumulatedSessionTime = 0;
        return Case().CopyToSaveData().Serialize() + details.Serialize();
    }
};

TEST_F(CaseFlowTest, AForkingCaseSurvivesReopeningAndGrantsItsRewardOnce) {
    UseFixture();
    PlayWithReopening();

    EXPECT_THAT(seen, ElementsAre("intro", "result", "alibi", "encore"));
    // The case was reopened after every action, so a reward granted again on restoring would make
    // this 2 or more. It is an ASSERT because the next lines index the list.
    ASSERT_EQ(rewards.size(), 1);
    EXPECT_EQ(rewards[0]->AmountOf(CurrencyType::Soft), 5);
    EXPECT_EQ(rewards[0]->AmountOf(CurrencyType::EnergyConsumableSmall), 0);
    EXPECT_EQ(Case().CurrentChapter(), Get("two"));
    EXPECT_FALSE(Get<ISuspectModel>("ann")->CurrentInterrogationCutscene());
}

TEST_F(CaseFlowTest, TheFirstCaseHasTheShapeThatTheTutorialNeeds) {
    PlayWithReopening();

    EXPECT_THAT(seen, ElementsAre("Intro", "AfterS1", "LabResult", "Talk", "AfterS2", "ForensicResult", "Arrest"));
    EXPECT_EQ(Case().GetCulprit(), Case().GetSuspectModels().at(1));
    // With the case completed, the first active task points to the next case, which is how its
    // price is found here.
    const auto nextCase = Shared<GameModel>().ActiveTasks().at(0)->ReferenceObject->As<ICaseModel>();
    EXPECT_EQ(nextCase->VO().CaseNumber, 2);
    // The stars left over match the price of the second case exactly, so a change to the stars
    // earned in the first case or to that price has to be made in step.
    EXPECT_EQ(Case().StarsAccumulated, nextCase->VO().GetCostVO()->AmountOf(CurrencyType::Stars));
}

TEST_F(CaseFlowTest, TheSecondCasePlaysEveryCutsceneOnceAndLeavesOneCulprit) {
    // Has to be set before the first Open, which loads the case of this id.
    caseId = "music_hall";
    PlayWithReopening();

    // The set drops duplicates and the list keeps them. A cutscene played twice would give 22 and
    // 23, a skipped one 21 and 21; only both checks together prove that each played once.
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 22);
    EXPECT_EQ(seen.size(), 22);
    EXPECT_EQ(rewards.size(), 1);
    EXPECT_EQ(Case().GetCulprit(), Get<ISuspectModel>("felix"));

    WaitFor(RunCommands<LoadCaseDialogCommand>());
    for (const std::string& scriptId : seen) {
        // Fails for a cutscene that the case plays but for which the loaded dialog has no script.
        EXPECT_TRUE(Shared<IScriptManager>().SetCurrentScript(scriptId)) << scriptId;
    }
}

TEST_F(CaseFlowTest, TheThirdCasePlaysEveryCutsceneOnceAndLeavesOneCulprit) {
    caseId = "lighthouse";
    PlayWithReopening();

    // As for the second case, equal sizes of set and list rule out repeats. A cutscene added to or
    // removed from this case changes both numbers.
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 13);
    EXPECT_EQ(seen.size(), 13);
    EXPECT_EQ(rewards.size(), 1);
    EXPECT_EQ(Case().GetCulprit(), Get<ISuspectModel>("ezra"));

    WaitFor(RunCommands<LoadCaseDialogCommand>());
    for (const std::string& scriptId : seen) {
        EXPECT_TRUE(Shared<IScriptManager>().SetCurrentScript(scriptId)) << scriptId;
    }
}

TEST_F(CaseFlowTest, OpeningFillsInWhatTheAuthorsLeftOut) {
    UseFixture();
    Open();

    const auto hall = Get<ICrimeSceneModel>("hall");
    const CommonVO& config = *Shared<IGameConfigDatabase>().CommonConfig;
    // The whole map is compared, so an additional currency fails as well as a missing one. The
    // energy part comes from the common config.
    EXPECT_EQ(hall->GetCurrentPlayCost(false)->Currencies,
              (CurrencyMap{{CurrencyType::Soft, 3}, {CurrencyType::Energy, config.EnergyCostPerGameMode}}));
    // Three attained stars are enough here to select the cost that the config names When5Stars.
    hall->StarsAttained = 3;
    EXPECT_EQ(hall->GetCurrentPlayCost(true)->AmountOf(CurrencyType::Energy), config.EnergyCostPerGameModeWhen5Stars);
    EXPECT_GT(hall->PointsToNextStar, 0);
    EXPECT_NE(Get<ILaboratoryClueModel>("hair")->VO().StartDialog, "");
}

TEST_F(CaseFlowTest, LeavingKeepsProgressThatNoSaveHasSeenAndItsAnalysisGoesOn) {
    Shared<ISaveBuffer>().DisableSave(false);
    UseFixture();
    Open();
    PlayUntil([&] { return Get("hair")->StateValue() == Active; });
    Leave();
    // The hour passes while the case is closed. The analysis is Active before it and has to be
    // Ready on reopening, so time away counts.
    game->SkipTime(3600);
    EXPECT_EQ(Case().StarsAttained.GetValue(), 1) << "the map sees the summary";
    Open();
    EXPECT_EQ(Get("hair")->StateValue(), Ready);
}

TEST_F(CaseFlowTest, TheNextCutsceneWaitsUntilTheOverlayIsHidden) {
    // No state names a Next, so they follow each other in the order of the list: a, b, c.
    UseFixture(R"([{"Name": "a", "Steps": [{"Start": "one"}]}, {"Name": "b", "Steps": [{"Play": "intro"}]},
                   {"Name": "c", "Steps": [{"Play": "encore"}]}])");
    Open();
    EndDialog();
    // The dialog is over but the overlay still covers the screen, so "encore" must not have been
    // launched yet.
    EXPECT_THAT(launched, ElementsAre("intro"));
    HideOverlay();
    EXPECT_THAT(launched, ElementsAre("intro", "encore"));
}

TEST_F(CaseFlowTest, AWaitForTheCaseHoldsBackWhatFollowsIt) {
    UseFixture(R"([{"Name": "a", "Steps": [{"Start": "one"}, {"SetCase": "Ready"}]},
                   {"Name": "b", "Steps": [{"WaitForCase": "Completed"}]},
                   {"Name": "c", "Steps": ["CompleteAdditionalInvestigation"]}])");
    Open();
    int announcements = 0;
    Shared<AdditionalInvestigationCompletedSignal>().Add(this, [&] { ++announcements; });
    // State b waits for Completed, so Active must not let c run. The announcement comes from the
    // step in c and therefore counts how often the wait was passed: 0 here, 1 after Completed.
    Case().State.SetValue(Active);
    EXPECT_EQ(announcements, 0);
    Case().State.SetValue(Completed);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Case().ActiveTasksStates.at("AccuseSuspect"), TaskState::Completed);
}

TEST_F(CaseFlowTest, AChapterBeginsOnlyOnceItsStarsHaveBeenPaidAndHaveFlown) {
    UseFixture();
    Open();
    PlayUntil([] { return Tasks().contains("two"); });
    const auto chapter = Get<IChapterModel>("two");
    // The price is fixed here so that the star counts below do not depend on the fixture.
    chapter->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, 2));
    // The chapter has to be Unknown between the two signals even when the stars suffice, because
    // it may begin only after the animation has ended.
    const auto unlockWith = [&](int stars) {
        Case().StarsAccumulated = stars;
        Shared<UnlockNewChapterSignal>().Dispatch(chapter);
        EXPECT_EQ(chapter->StateValue(), Unknown);
        Shared<CurrencyAnimationCompleteSignal>().Dispatch();
    };
    // One star is less than the cost of 2, so the end of the animation changes nothing.
    unlockWith(1);
    EXPECT_EQ(Case().CurrentChapter(), Get("one"));
    // Three stars pay the cost of 2 and leave 1. The previous chapter is completed by the same
    // step.
    unlockWith(3);
    EXPECT_EQ(Case().CurrentChapter(), chapter);
    EXPECT_EQ(Get("one")->StateValue(), Completed);
    EXPECT_EQ(Case().StarsAccumulated, 1);
}

TEST_F(CaseFlowTest, ASaveWhileTheCaseIsOpeningLeavesItsProgressAlone) {
    UseFixture();
    Open();
    PlayUntil([&] { return Get("hair")->StateValue() == Active; });
    const std::string progress = ProgressOfPlay();
    Leave();

    const Promise<> opened = StartOpening();
    // Steps frame by frame to stop in the middle of opening, when the model is already bound but
    // its progress has not been restored. A save in this gap could overwrite the stored progress
    // with an empty state.
    while (!Injector::CrossContext().IsBound<ICaseModel>()) {
        game->Step();
    }
    // Guards the premise of the test: if the model were initialized by the time it is bound, the
    // checks below would prove nothing.
    ASSERT_FALSE(Case().IsInit());
    // Both ways of saving are tried. The service has to resolve at once, without a frame in
    // between.
    RunCommands<UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded>();
    EXPECT_TRUE(Injector::CrossContext().Create<MultiThreadedCaseProgressionSaveService>()->Save().IsResolved());
    WaitFor(opened);
    EXPECT_EQ(ProgressOfPlay(), progress);
}

TEST_F(CaseFlowTest, ASaveWritesTheCaseAsItWasWhenAskedWhilePlayGoesOn) {
    UseFixture();
    Open();
    const CaseVO& definition = Case().VO();
    const std::string progress = Progress();
    const auto service = Injector::CrossContext().Create<MultiThreadedCaseProgressionSaveService>();
    const Promise<> saved = service->Save();
    // The writers run on other threads until the next frame.
    for (int stars = 1; stars <= 20000; ++stars) {
        // These changes run while the writers are at work. A writer that read the live model
        // instead of a copy made during Save would store one of these star counts, and the
        // comparison below would fail.
        Case().StarsAttained.SetValue(stars);
        Case().NbPlays = stars;
    }
    WaitFor(saved);

    auto& inventory = *Shared<PlayerModel>().GetInventoryModel();
    const auto& encoder = Shared<PlayerProgressionService>();
    const auto& format = Shared<PlayerModel>().Properties();
    // A part that is absent or cannot be decoded becomes empty text and so shows up as a mismatch
    // with the progress taken before Save.
    EXPECT_EQ(encoder.Read(inventory.GetProgressionForCase(definition.Id, definition.CaseNumber), format).value_or("") +
                  encoder.Read(inventory.GetProgressionDetailsForCase(definition.Id, definition.CaseNumber), format)
                      .value_or(""),
              progress);
}

TEST_F(CaseFlowTest, LeavingDuringTheTutorialStoresNothing) {
    Shared<ApplicationModel>().EnabledOnboarding = true;
    // Onboarding enabled with no step completed puts the player inside the tutorial.
    Shared<PlayerModel>().Properties().LastCompletedTutorialStep = TutorialSteps::None;
    Open();
    game->Step(2);
    Case().StarsAttained.SetValue(4);
    Leave();
    // The 4 stars set above are dropped on leaving, unlike in the tests where progress is kept.
    EXPECT_EQ(Case().StarsAttained.GetValue(), 0);
    EXPECT_FALSE(Injector::CrossContext().IsBound<ICaseModel>());
}

TEST_F(CaseFlowTest, ANewVersionResetsTheCaseAndRefundsIt) {
    UseFixture();
    Open();
    PlayUntil([&] { return Get("hair")->StateValue() == Active; });
    // Negative amounts are money spent, positive ones money received. The refund adds up only the
    // spending: Soft gives back 50, not 50 - 20 = 30, and Hard gives back 7 plus the gift from the
    // config.
    Shared<CurrencySpentSignal>().Dispatch(CurrencyType::Hard, -7);
    Shared<CurrencySpentSignal>().Dispatch(CurrencyType::Soft, -50);
    Shared<CurrencySpentSignal>().Dispatch(CurrencyType::Soft, 20);
    Leave();

    // Raised while the case is closed, so the stored progress belongs to the older version and the
    // next Open has to reset it.
    ++Case().VO().Version;
    ASSERT_TRUE(Case().IsConflicted());
    Open();

    EXPECT_FALSE(Case().IsConflicted());
    EXPECT_TRUE(Case().SpeedRunModeActivated);
    EXPECT_EQ(Case().StarsAttained.GetValue(), 0);
    // The star earned before the reset no longer counts as attained but can still be spent.
    EXPECT_EQ(Case().StarsAccumulated, 1);
    const int gift = Shared<IGameConfigDatabase>().CommonConfig->BucksGivenOnCaseReset;
    EXPECT_EQ(Case().PendingRewardPopups.at(0)->GetCurrencies(),
              (CurrencyMap{{CurrencyType::Hard, 7 + gift}, {CurrencyType::Soft, 50}}));
    // The second "intro" shows that the case began again from its first state.
    EXPECT_THAT(launched, ElementsAre("intro", "intro"));
    game->SkipTime(3600);
    EXPECT_EQ(Get("hair")->StateValue(), Unknown) << "the old timer is gone";
}

TEST_F(CaseFlowTest, ThePlayerIsAskedBeforeAReset) {
    // A signal of its own runs the popup command in isolation. GoOnCommand follows it in sequence
    // and resolves the dispatched promise, so that promise tells whether the sequence was allowed
    // to continue.
    struct AskSignal : Signal<std::string, Promise<>> {};
    class GoOnCommand : public Command {
        void Execute() override { _wentOn->Resolve(); }
        Inject<Promise<>> _wentOn{this};
    };
    const auto injector = std::make_shared<Injector>();
    const auto binder = std::make_shared<CommandBinder>(injector);
    binder->Bind<AskSignal>().InSequence().To<ShowCaseResetPopupIfConflictsCommand, GoOnCommand>();
    ++Case().VO().Version;

    for (const std::string answer : {"Cancel", "OK"}) {
        const Promise<> wentOn;
        injector->Get<AskSignal>()->Dispatch(caseId, wentOn);
        game->Tap("text=" + answer);
        game->WaitGone("text=" + answer);
        // Gives a sequence that wrongly goes on after Cancel the time to resolve the promise;
        // without the wait that check could pass too early.
        game->Wait(1);
        EXPECT_EQ(wentOn.IsResolved(), answer == "OK");
    }
}

TEST_F(CaseFlowTest, AFaultyCaseIsNamedWithThePlaceAndGivenUp) {
    // Each pair holds the states and the part of the log message that names the place. In the
    // first, a has no Next and leads to b, the state after it, and b leads back to a.
    const std::pair<const char*, const char*> faults[] = {
        {R"([{"Name": "a"}, {"Name": "b", "Next": ["a"]}])", R"(the state "a" leads back to itself)"},
        {R"([{"Name": "a", "Next": ["z"]}])", R"(the state "a" leads to the unknown state "z")"},
        {R"([{"Name": "a"}, {"Name": "a"}])", R"(two states are named "a")"},
        {R"([{"Name": "a", "Steps": [{"Play": "finale"}]}])", R"(States[0].Steps[0].Play: there is no)"},
        {R"([{"Name": "a", "Steps": ["Dance"]}])", R"(States[0].Steps[0]: unknown step "Dance")"},
    };
    for (const auto& [states, message] : faults) {
        SCOPED_TRACE(message);
        UseFixture(states);
        game->Logs().Expect(R"(The case "regatta_cup" cannot be opened)");
        game->Logs().Expect(message);
        const Promise<> unloaded;
        // Registered before opening starts so that the unloading cannot be missed. The lambda
        // holds a copy of the promise that shares its result with the one waited for, and AddOnce
        // keeps it out of the next round.
        Shared<CurrentCaseUnloadedSignal>().AddOnce([unloaded] { unloaded.Resolve(); });

        const Promise<> opened = StartOpening();
        WaitFor(unloaded);
        game->Logs().CheckExpectations();
        EXPECT_TRUE(opened.IsFailed());
        // A failed opening has to release the progression as well, or it would stay locked for the
        // cases that follow.
        EXPECT_FALSE(Shared<PlayerProgressionService>().IsLocked());
    }
}

using CaseUnloadTest = GameTest;

TEST_F(CaseUnloadTest, AReturnToTheLandingMenuClosesTheCaseWithoutVisitingTheMap) {
    StartAtLandingMenu();
    Shared<GameModel>().CurrentlySelectedCaseId = "regatta_cup";
    // The order matters: the profile and the game model come first, then the stored progress, then
    // the context of the selected case. The map is never entered, so nothing it does on leaving
    // can close the case.
    WaitFor(RunCommands<InitializePlayerProfileCommand, PopulateGameModelCommand, ReloadCaseModelProgressionCommand,
                        LoadCurrentCaseContextCommand, WaitForCurrentCaseLoadedCommand>());
    // Held here so that the model can still be checked after the landing menu has been reloaded.
    const auto caseModel = Shared<GameModel>().SelectedCase();

    Shared<ReloadLandingMenuSignal>().Dispatch();
    WaitForLandingMenu();
    EXPECT_FALSE(caseModel->IsInit());
    EXPECT_FALSE(Injector::CrossContext().IsBound<ICaseModel>());
}

}  // namespace
}  // namespace tarnwick
