/*
 * Plays a clue's analysis through the laboratory's screens: bought out, waited out, or asked for
 * when the buyout cannot happen. StartAnalysis leaves the popup open on the glove's hour, the
 * tests go their separate ways from there, and those that reach a result end in
 * ExpectResultIsTold. The prices on screen are tied to the price test: 40 at 3600 seconds and 22
 * at 1800. The clue, its timer, its cost model and the balance are shared services and models, so
 * a test sets them up before it taps.
 */
#include "case/definitions/time_gate_vo.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "investigation/desk_fixture.h"
#include "investigation/laboratory/analysis_cost.h"
#include "investigation/laboratory/analyze_popup.h"
#include "investigation/laboratory/laboratory_section.h"
#include "investigation/laboratory/laboratory_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "signals/economy_signals.h"
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {
namespace {

using enum CaseComponentState;

constexpr const char* kAnalyse = "LaboratoryCard/**/Analyse";
constexpr int kHour = 3600;

class LaboratoryTest : public DeskTest {
protected:
    static ILaboratoryAnalysisCostService& Costs() { return Shared<ILaboratoryAnalysisCostService>(); }
    std::shared_ptr<ILaboratoryClueModel> Glove() const { return Get<ILaboratoryClueModel>("glove"); }

    /// Leaves the popup open, on an analysis of an hour.
    void StartAnalysis(int bucks) {
        OpenAt(TaskType::AnalyzeClue);
        Glove()->VO().GetTimeGateVO()->SetTimeInSeconds(kHour);
        // An id that already has a cost model gets that same model back, whatever time is asked
        // for, so an older one for the glove is collected first. The new hour has to stand in the
        // time gate before the price is made.
        Costs().CollectAnalysisCost("glove");
        Glove()->SetAnalysisCost(Costs().CreateAnalysisCost(*Glove()));
        SetBalance(CurrencyType::Hard, bucks);
        ShowDesk();
        game->Tap(kFirstTask);
        game->ExpectText("LaboratoryCard/**/Status", "1h");
        game->Tap(kAnalyse);
        game->ExpectText("Popups/Shown/**/Buyout", "40");
        ExpectPriceForm("Popups/Shown/**/Buyout/Label", "Popups/Shown/**/Buyout/Price/Icon",
                        "Popups/Shown/**/Buyout/Price/Amount");
    }

    void ClosePopup() {
        game->Tap("Popups/Shown/**/Close");
        game->WaitGone("LabExaminationTimer");
    }

    void ExpectResultIsTold() {
        // Reads the last launch, so the list must not be empty by the time this is called.
        game->WaitUntil([this] { return launched.back() == "LabResult"; }, "the result");
        EXPECT_EQ(Glove()->StateValue(), Completed);
        EndDialog();
        HideOverlay();
        game->ExpectText("LaboratoryCard/**/Status", "Analysed");
    }
};

TEST_F(LaboratoryTest, AClueUnderAnalysisTellsItsStateOnALineOfItsOwn) {
    StartAnalysis(50);
    ClosePopup();
    const std::string description = Shared<IExtendedLocalizationManager>().GetString(Glove()->VO().DescriptionKey);
    const Ref<Text> text = game->WaitFor("LaboratoryCard/**/Description")->GetComponent<Text>();
    const std::string shown = text->GetText();
    // Each line holds the offset at which it begins in the shown text. Cutting at the start of the
    // second line gives the state before it and exactly the localized description after it.
    const auto& lines = text->Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_THAT(shown.substr(0, lines[1].start), testing::HasSubstr("Analysing…"));
    EXPECT_EQ(shown.substr(lines[1].start), description);
}

TEST_F(LaboratoryTest, ThePopupCanBeLoadedAheadOfItsFirstUse) {
    const AssetReferenceVO& popup = PopupAssetReferences::AnalyzePopup;
    EXPECT_FALSE(Shared<IPopupManager>().IsPopupPreloaded(popup));
    WaitFor(RunCommands<PreloadAnalyzePopupCommand>());
    EXPECT_TRUE(Shared<IPopupManager>().IsPopupPreloaded(popup));
}

TEST_F(LaboratoryTest, ThePriceFollowsTheTableDownAndNeverFallsBelowOne) {
    Open();
    const auto price = Costs().CreateAnalysisCost("sample", kHour);
    int changes = 0;
    price->CostChangedSignal.Add(this, [&] { ++changes; });
    // From 3600 down to 600 seconds the prices fit one buck per 100 seconds plus 4: 1800 gives 18
    // + 4 = 22, and 850 gives 12.5, expected as 13. Below 600 they fall faster, to 6 at 330 and 2
    // at 60.
    const std::pair<float, int> steps[] = {{3600, 40}, {3599, 40}, {3000, 34}, {1800, 22}, {850, 13},
                                           {600, 10},  {599, 10},  {330, 6},   {60, 2},    {0, 2}};
    for (const auto& [secondsLeft, cost] : steps) {
        price->UpdateCost(secondsLeft);
        EXPECT_EQ(price->CurrentCost(), cost) << secondsLeft;
    }
    // Ten updates but six signals, for 34, 22, 13, 10, 6 and 2. An update that arrives at the same
    // price, as at 3599, 599 and 0, stays silent.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(price->GetInitialCostMinMaxString(), "[3600_3600]");
    // With no time left the price still stands on the row for 60 seconds, which is why 60 and 0
    // cost the same.
    EXPECT_EQ(price->GetCurrentCostMinMaxString(), "[60_60]");
    // The second request returns the same object although it names one second: the model belongs
    // to the id. Nine hours cost no more than one, so 40 is the top.
    EXPECT_EQ(Costs().CreateAnalysisCost("sample", 1), price);
    EXPECT_EQ(Costs().CreateAnalysisCost("slow", 9 * kHour)->CurrentCost(), 40);

    Case().SpeedRunModeActivated = true;
    Glove()->VO().GetTimeGateVO()->SetTimeInSeconds(kHour);
    // In speed run mode the command overrides both values: the hour set just above becomes 5
    // seconds and the price 1.
    WaitFor(RunCommands<SetLaboratoryAnalysisCostModelsCommand>());
    EXPECT_EQ(Glove()->AnalysisCost(), 1);
    EXPECT_EQ(Glove()->VO().GetTimeGateVO()->TimeInSeconds(), 5);
}

TEST_F(LaboratoryTest, TheScientistPresentsTheLeastAdvancedClueOrTheTappedOneOfAScrollingList) {
    caseId = "music_hall";
    OpenAt(TaskType::AccuseSuspect);
    Get("score")->State.SetValue(Available);
    ShowDesk();
    std::vector<std::string> presented;
    Shared<SelectLaboratoryClueSignal>().Add(
        this, [&](const std::shared_ptr<ILaboratoryClueModel>& clue) { presented.push_back(clue->VO().Id); });
    game->Tap("Tabs/Laboratory");
    game->Tap("LaboratoryCard/Select@1");
    game->Tap("LaboratoryCard/Select@2");
    // Three taps leave two entries, so showing a clue that is already presented sends no second
    // signal.
    EXPECT_EQ(presented, (std::vector<std::string>{"score", "rope"}));
    EXPECT_EQ(FindObjects("LaboratoryCard/Highlight").size(), 1);

    // Four cards of the same clue make the list longer than its view. The fourth button cannot be
    // reached until the drag from the second card to the first has scrolled it in.
    FindComponent<LaboratoryListView>()->SetData(
        std::make_shared<ModelList<ILaboratoryClueModel>>(4, Get<ILaboratoryClueModel>("rope")));
    EXPECT_FALSE(game->TryAim("LaboratoryCard/**/Analyse@4", 0.5));
    game->Drag(game->Aim("LaboratoryCard/Select@2"), game->Aim("LaboratoryCard/Select@1"));
    game->Aim("LaboratoryCard/**/Analyse@4");
}

TEST_F(LaboratoryTest, WaitingLowersThePriceAndEndsInAFreeResult) {
    StartAnalysis(0);
    game->SkipTime(kHour / 2);
    game->ExpectText("Popups/Shown/**/Buyout", "22");
    game->Tap("Popups/Shown/**/text=Continue");
    WaitForTracker();
    game->Tap("Tabs/Laboratory");
    game->ExpectText(kAnalyse, "22");
    // The price is shown, but with a balance of 0 the button takes no tap until the analysis is
    // ready.
    EXPECT_FALSE(game->TryAim(kAnalyse, 1));

    game->SkipTime(kHour / 2);
    game->ExpectText("LaboratoryCard/**/Status", "Ready!");
    game->Tap(kAnalyse);
    ExpectResultIsTold();
    EXPECT_EQ(Case().TimersSkipped, 0);
    EXPECT_FALSE(Costs().GetAnalysisCost("glove"));

    // Cleared so that the list proves the next tap launches the result once more, and nothing
    // else.
    launched.clear();
    game->Tap(kAnalyse);
    EXPECT_EQ(launched, std::vector<std::string>{"LabResult"});
}

TEST_F(LaboratoryTest, PayingInThePopupCollectsTheResult) {
    StartAnalysis(50);
    game->Tap("Popups/Shown/**/Buyout");
    ExpectResultIsTold();
    EXPECT_EQ(Balance(CurrencyType::Hard), 10);
    EXPECT_EQ(Case().TimersSkipped, 1);
    EXPECT_FALSE(Shows("LabExaminationTimer"));
}

TEST_F(LaboratoryTest, ABuyoutWithTheCountsOfSkipsAtTheirTopLeavesThemThere) {
    // One more skip on top of this value would overflow a signed int, so both counters have to
    // stay where they are.
    constexpr int kTop = std::numeric_limits<int>::max();
    StartAnalysis(50);
    Case().TimersSkipped = kTop;
    Case().HardCurrencyUsedToSkipForTimer["skip_analysis_timer"] = kTop;
    game->Tap("Popups/Shown/**/Buyout");
    ExpectResultIsTold();
    EXPECT_EQ(Case().TimersSkipped, kTop);
    EXPECT_EQ(Case().HardCurrencyUsedToSkipForTimer["skip_analysis_timer"], kTop);
}

TEST_F(LaboratoryTest, ABuyoutThatCannotHappenChangesNothingAndFreesTheInput) {
    StartAnalysis(50);
    ClosePopup();
    // The place is taken while the button can be reached; the later taps go to the position itself
    // and do not wait for the button.
    const Vec2 button = game->Aim(kAnalyse);
    const auto expectNothingHappened = [&](int bucks) {
        // Aiming at the bar succeeds once input is free again, so this comes before the state is
        // compared.
        game->Aim("Desk/Bar/Tasks");
        EXPECT_EQ(Glove()->StateValue(), Active);
        EXPECT_EQ(Balance(CurrencyType::Hard), bucks);
        EXPECT_FALSE(Shared<CurrencyAnimationService>().RetrieveAnimationData("40HardDebit"));
    };
    // The timer goes from the service and from the clue, which leaves the buyout nothing to skip
    // even though 50 bucks would pay for it.
    Shared<ITimeService>().RemoveTimer("glove");
    Glove()->SetTimer(nullptr);
    game->TapAt(button);
    expectNothingHappened(50);

    Shared<ITimeService>().SetDeltaTimer("glove", kHour);
    // One buck short of the price of 40.
    SetBalance(CurrencyType::Hard, 39);
    game->TapAt(button);
    // Offline, the bucks store that a shortage opens waits for the network.
    game->ExpectText("GenericPopup", "No Connection");
    game->Tap("GenericPopup/**/text=OK");
    expectNothingHappened(39);

    Glove()->SetTimer(Shared<ITimeService>().GetTimer("glove"));
    // Exactly the price is enough, and leaves 0.
    SetBalance(CurrencyType::Hard, 40);
    game->Tap(kAnalyse);
    ExpectResultIsTold();
    EXPECT_EQ(Balance(CurrencyType::Hard), 0);
}

}  // namespace

}  // namespace tarnwick
