/*
 * Drives the tracker, the tablet that lists the case's tasks, from opening and closing to paying
 * for what a task costs. Most tests open a case at a task or with a small script, adjust prices
 * and balance, show the desk, and then tap or send the signal that a tap would lead to. Stars are
 * set through the case's StarsAccumulated and read back through Balance. Many checks depend on
 * their moment: one made right after a tap sees the state before the stars land, and one after
 * WaitGone sees it afterwards. The last test needs no desk and checks how a button's look is
 * chosen.
 */
#include "investigation/tracker/tracker.h"
#include "case/lifecycle/case_progress_commands.h"
#include "case/tasks/consumable_model.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "frame/views/screen_targets.h"
#include "investigation/desk_fixture.h"
#include "profile/player_model.h"
#include "sagamap/commands/entry_commands.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/widgets/button_skin.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

using TrackerTest = DeskTest;

// A price of 5 that waiting does not lower, so a clue stays too dear for an empty purse until its
// analysis is done. The overrides are private and are reached through the interface.
class FixedPrice : public ILaboratoryAnalysisCostModel {
    int CurrentCost() const override { return 5; }
    void UpdateCost(float /*timeRemainingInSeconds*/) override {}
    std::string GetInitialCostMinMaxString() const override { return {}; }
    std::string GetCurrentCostMinMaxString() const override { return {}; }
};

// The crime's badge promises its description: held on the badge, the crime describes itself. While the tutorial holds
// the tablet, whose bubbles then stay shut, the badge is not drawn.
TEST_F(TrackerTest, TheCrimesBadgeDescribesItAndIsNotDrawnWhileTheTabletIsHeld) {
    constexpr const char* kBadge = "Tablet/**/Crime/Info";
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    // The hold is set and a frame is stepped before looking, since the badges are brought up to
    // date by the running game.
    ScreenTargets::Current().SetHeld("Tracker", true);
    game->Step();
    EXPECT_THAT(FindObjects(kBadge), testing::IsEmpty());
    ScreenTargets::Current().SetHeld("Tracker", false);
    game->Step();

    auto& input = Engine::Get<Input>();
    const Vec2 at = game->Aim(kBadge);
    input.FingerDown(1, at);
    game->ExpectText("Tablet/**/Crime", "vanished from the boathouse");
    input.FingerUp(1, at);
    // Lifting the finger shuts the bubble within two frames, after which the crime's texts no
    // longer hold the description.
    game->Step(2);
    EXPECT_THAT(TextsOf(*FindObjects("Tablet/**/Crime").at(0)),
                testing::Not(testing::Contains(testing::HasSubstr("vanished"))));
}

TEST_F(TrackerTest, EachTaskLeadsToItsSection) {
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    using enum MainMenuSectionEnum;
    // Only the first entry names its type; the braces after it take theirs from it. The case is
    // opened once, so each pass plays on from where the one before it stopped.
    for (const auto& [type, section] : {std::pair{TaskType::VisitCrimeScene, CrimeScenes},
                                        {TaskType::AnalyzeClue, Laboratory},
                                        {TaskType::TalkToSuspect, Suspects},
                                        {TaskType::ExamineClue, ForensicKit},
                                        {TaskType::AccuseSuspect, Suspects}}) {
        PlayTo(type);
        game->Tap("Bar/Tasks");
        WaitForTracker();
        // One task at a time, so the first task is certain to be the one the pass is about.
        EXPECT_EQ(FindObjects("Tablet/**/Task").size(), 1U);
        game->Tap(kFirstTask);
        game->WaitGone("Tablet");
        EXPECT_EQ(Shared<GameModel>().ActiveMainMenuSection(), section);
        // Compares both ways: the crime scenes show for their own task and are gone for the
        // others.
        EXPECT_EQ(Shows("CrimeScenesSection"), section == CrimeScenes);
    }
}

TEST_F(TrackerTest, TicksOffWhatIsDoneAndThenBringsInWhatIsNew) {
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    game->Tap("Tablet/Close");
    Get("glove")->State.SetValue(Available);
    EndDialog();
    HideOverlay();
    // The finished boathouse stays listed next to the new glove, because nobody has looked at the
    // tablet since.
    ASSERT_EQ(Tasks(), (std::set<std::string>{"boathouse", "glove"}));

    game->Tap("Bar/Tasks");
    game->WaitFor("Tick");
    // While the tick is drawn the glove still counts as new and the close button cannot be
    // reached. Aiming at the first task waits for the end of the animation, when the boathouse has
    // gone and the glove is active.
    EXPECT_EQ(Case().ActiveTasksStates.at("glove"), TaskState::New);
    EXPECT_FALSE(ReachOf(game->WaitFor("Tablet/Close")).Point);
    game->Aim(kFirstTask);
    EXPECT_EQ(Tasks(), std::set<std::string>{"glove"});
    EXPECT_EQ(Case().ActiveTasksStates.at("glove"), TaskState::Active);
}

TEST_F(TrackerTest, BeingPutAwayAmidItsAnimationsLeavesInputFree) {
    OpenWith(R"({"Set": "hair", "To": "Available"}, {"WaitFor": "hair", "ToBe": "Completed"},
                {"Set": "note", "To": "Available"}, {"WaitFor": "note", "ToBe": "Completed"})");
    // Two tasks give the tablet something to animate.
    ASSERT_EQ(Tasks().size(), 2U);
    Shared<IProgressNotificationService>().PendingPopupsProcessed = true;
    const Promise<> opened;
    // Bound before the dispatch, so the opening cannot be missed. The listener holds a copy of the
    // promise, which resolves the one awaited below.
    Shared<TrackerOpenedSignal>().AddOnce([opened] { opened.Resolve(); });
    Shared<StartMainMenuSignal>().Dispatch();
    WaitFor(opened);
    // Sent as soon as the tablet reports itself open, while its tasks are still coming in. The bar
    // being within reach afterwards shows that no block on input was left behind.
    Shared<HideTrackerSignal>().Dispatch();
    game->WaitGone("Tablet");
    game->Aim("Bar/Tasks");
}

TEST_F(TrackerTest, OnlyThePlayersClosingIsAnnouncedAndTheTutorialCanForbidIt) {
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    int closings = 0;
    Shared<TrackerClosedSignal>().Add(this, [&] { ++closings; });
    // The tutorial holds the tablet through the target that it registers.
    ScreenTargets::Current().SetHeld("Tracker", true);
    game->Tap("Tablet/Close");
    // The held tablet ignored its close button, so the task can still be tapped. Following a task
    // puts the tablet away but is not announced as a closing.
    game->Tap(kFirstTask);
    EXPECT_EQ(closings, 0);

    game->Tap("Bar/Tasks");
    // Leaving by a tab counts as the player's closing, and the hold does not prevent it.
    game->Tap("Tabs/Suspects");
    game->WaitGone("Tablet");
    EXPECT_EQ(closings, 1);

    ScreenTargets::Current().SetHeld("Tracker", false);
    game->Tap("Bar/Tasks");
    game->Tap("Tablet/Close");
    game->WaitGone("Tablet");
    EXPECT_EQ(closings, 2);
}

TEST_F(TrackerTest, AFinishedAnalysisCanBeCollectedByAPlayerWhoCouldNotSkipIt) {
    OpenWith(R"({"Set": "hair", "To": "Available"}, {"WaitFor": "hair", "ToBe": "Completed"})");
    // Spends the whole balance, so that not even the price of 5 can be paid.
    Shared<ICurrencyService>().Spend(CurrencyType::Hard, Balance(CurrencyType::Hard), false);
    Act();
    Get<ILaboratoryClueModel>("hair")->SetAnalysisCost(std::make_shared<FixedPrice>());
    ShowDesk();
    game->SkipTime(120);
    // Two minutes are gone and seven whole ones are left, with some seconds. The 480 seconds
    // skipped further down are eight minutes and cover the rest.
    game->ExpectText("Task/**/Amount", "7m");
    game->WaitFor("Task/**/Detail/Icon");
    // A price that cannot be paid disables the button. Once the analysis is over the same button
    // collects and has to work without any bucks.
    EXPECT_FALSE(game->WaitFor(kFirstTask)->GetComponent<Button>()->Interactable);

    game->SkipTime(480);
    game->ExpectText(kFirstTask, "Collect");
    // No stopwatch stands beside an empty time.
    game->WaitGone("Task/**/Detail/Icon");
    game->Aim(kFirstTask);
}

TEST_F(TrackerTest, RepeatingAWitnesssPaidTalkFliesNoStars) {
    OpenAt(TaskType::TalkToSuspect);
    const auto ned = Get<ISuspectModel>("ned");
    // The list is handed out as const, so the cast is what allows it to be emptied. Without traits
    // Ned is a mere witness.
    const_cast<ModelList<ITraitModel>&>(ned->TraitModels()).clear();
    ned->CurrentInterrogationCutscene()->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, 1));
    // Ready marks the talk as already paid for, so its price of one star must not be charged
    // again.
    ned->CurrentInterrogationCutscene()->State.SetValue(Ready);
    ShowDesk();
    std::shared_ptr<ISuspectModel> questioned;
    // Removes the commands bound to the signal, which would start the interrogation. The listener
    // added next is then all that runs.
    Shared<BeginSuspectInterogationSignal>().BoundChains().Clear();
    Shared<BeginSuspectInterogationSignal>().Add(this, [&](const auto& suspect) { questioned = suspect; });
    game->Tap(kFirstTask);
    // Checked without waiting: no flight of stars comes between the tap and the signal. The tablet
    // is still there and can be tapped.
    EXPECT_EQ(questioned, ned);
    game->Aim(kFirstTask);
}

TEST_F(TrackerTest, AChapterBeginsOnceItsStarsHaveFlown) {
    OpenWith(R"({"WaitFor": "two", "ToBe": "Active"})");
    Get<IChapterModel>("two")->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, 2));
    Case().StarsAccumulated = 2;
    ShowDesk();
    game->Tap(kFirstTask);
    // Right after the tap the stars are on their way, and the chapter must not have begun. It is
    // active by the time the tablet has gone.
    EXPECT_NE(Get("two")->StateValue(), Active);
    game->WaitGone("Tablet");
    EXPECT_EQ(Get("two")->StateValue(), Active);
    EXPECT_EQ(Balance(CurrencyType::Stars), 0);
}

TEST_F(TrackerTest, TheNextCaseNeedsItsStarsAndThenLeadsToTheMap) {
    OpenAt(TaskType::UnlockNewCase);
    const auto nextCase = Shared<GameModel>().GetCase("music_hall");
    nextCase->VO().SetCostVO(std::make_shared<CostVO>(CurrencyType::Stars, 3));
    // One star short of the price of 3, so the first attempt ends in the shortage popup and the
    // next case stays Unknown.
    Case().StarsAccumulated = 2;
    ShowDesk();
    game->ExpectText("Overview/Culprit", "Guilty");
    game->Tap(kFirstTask);
    game->Tap("Popups/Shown/**/text=Continue");
    game->WaitGone("Tablet");
    EXPECT_EQ(nextCase->StateValue(), Unknown);

    Case().StarsAccumulated = 3;
    const Promise<> unloaded;
    Shared<CurrentCaseUnloadedSignal>().AddOnce([unloaded] { unloaded.Resolve(); });
    const Promise<> left;
    // The balance and the unlocking are checked inside the listener, since they must be settled by
    // the time the map is asked for, not some time later.
    Shared<GoToSagaMapSignal>().AddOnce([&] {
        EXPECT_EQ(Case().StarsAccumulated, 0);
        EXPECT_TRUE(Case().IsNextCaseUnlocked.GetValue());
        left.Resolve();
    });
    game->Tap("Bar/Tasks");
    game->Tap(kFirstTask);
    // The tap alone does not lead to the map; the payment comes first.
    EXPECT_TRUE(left.IsPending());
    WaitFor(left);
    EXPECT_EQ(nextCase->StateValue(), Available);
    EXPECT_EQ(Shared<GameModel>().SagaMapState, SagaMapState::GoToNextCase);
    EXPECT_EQ(Shared<PlayerModel>().Properties().LastUnlockedCaseId, "music_hall");

    // The fixture stops short of the map, whose reveal must work from what the tracker has left behind.
    WaitFor(unloaded);
    // Does by hand what follows in the game: out of the old screen, progress read anew, and the
    // map loaded from it.
    RunCommands<TransitionOutCommand, ReloadCaseModelProgressionCommand, LoadSagaMapCommand>();
    game->Tap("FreeReward/**/text=Continue");
    game->Aim("Nodes/music_hall/**/Unlocked");
}

TEST_F(TrackerTest, AConsumableIsBoughtForStarsAndThenLeavesTheList) {
    constexpr CurrencyType kSnack = CurrencyType::EnergyConsumableSmall;
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    Case().StarsAccumulated = 3;
    // Compared as a difference, because the profile may already hold some of the snack.
    const int stock = Balance(kSnack);
    const auto task = std::make_shared<TaskModel>(TaskModel{
        .Id = "snack",
        .TaskType = TaskType::BuyConsumable,
        .Consumable = std::make_shared<ConsumableModel>(kSnack, std::make_shared<CostVO>(CurrencyType::Stars, 2))});
    Shared<GameModel>().AddActiveTask(task);

    // Everything below is checked without a wait, so the purchase has to be complete when the
    // dispatch returns: 3 - 2 = 1 star left, one snack more and the task off the list.
    Shared<ProcessTaskSignal>().Dispatch(task);

    EXPECT_EQ(std::pair(Balance(kSnack), Balance(CurrencyType::Stars)), std::pair(stock + 1, 1));
    EXPECT_EQ(Shared<GameModel>().GetActiveTask("snack"), nullptr);
    EXPECT_TRUE(Case().FulfilledCaseTrackerConsumables.GetValue());
}

TEST_F(TrackerTest, WithoutTheStarsForAConsumableTheTrackerGoesOnlyOnceTheShortageIsDismissed) {
    constexpr CurrencyType kSnack = CurrencyType::EnergyConsumableSmall;
    OpenAt(TaskType::VisitCrimeScene);
    ShowDesk();
    // One star against a price of two.
    Case().StarsAccumulated = 1;
    const auto task = std::make_shared<TaskModel>(TaskModel{
        .Id = "snack",
        .TaskType = TaskType::BuyConsumable,
        .Consumable = std::make_shared<ConsumableModel>(kSnack, std::make_shared<CostVO>(CurrencyType::Stars, 2))});
    Shared<GameModel>().AddActiveTask(task);
    int hidden = 0;
    const Tracked listener;
    Shared<HideTrackerSignal>().Add(&listener, [&hidden] { ++hidden; });

    Shared<ProcessTaskSignal>().Dispatch(task);
    game->ExpectText("GenericPopup", "Not enough stars");
    // The tracker has to stay behind the popup. It is hidden once, after the popup is dismissed,
    // and the star is not spent.
    EXPECT_EQ(hidden, 0);
    // Its Continue would hide the tracker itself.
    game->Tap("GenericPopup/**/Close");
    game->WaitGone("GenericPopup");
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(Balance(CurrencyType::Stars), 1);
}

TEST(ButtonSkinTest, FallsBackOnTheHighestStandInAndThenOnTheDefault) {
    ButtonSkin skin;
    skin.TaskTypeSpriteMappingList = {{{}, TaskType::AnalyzeClue, Ready, false},
                                      {{}, TaskType::AnalyzeClue, Available, false},
                                      {{}, TaskType::AnalyzeClue, Completed, true},
                                      {{}, TaskType::ExamineClue, Active, false},
                                      {{}, TaskType::ExamineClue, Active, true}};
    // The sprites are all empty, so entries are told apart by address. This has to be a reference,
    // as a copy would have other addresses.
    const auto& looks = skin.TaskTypeSpriteMappingList;
    EXPECT_EQ(&skin.GetSpriteMapping(TaskType::AnalyzeClue, Available), &looks[1]);
    // No entry has this state, and the one for Ready stands in rather than the one for Available.
    // The one for Completed, whose flag is true, is passed over.
    EXPECT_EQ(&skin.GetSpriteMapping(TaskType::AnalyzeClue, Unknown), looks.data());
    // Two entries fit the state, and the one whose flag is true wins.
    EXPECT_EQ(&skin.GetSpriteMapping(TaskType::ExamineClue, Active), &looks[4]);
    // The entry for Active does not stand in for Ready, which leaves the default.
    EXPECT_EQ(&skin.GetSpriteMapping(TaskType::ExamineClue, Ready), &skin.DefaultSpriteMapping);
}

}  // namespace
}  // namespace tarnwick
