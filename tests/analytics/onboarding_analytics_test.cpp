/*
 * Checks how tutorial steps and game signals become funnel events for two analytics providers, and
 * how the player's record of the last step done moves with them. Signals go in, the onboarding
 * service turns them into events, and a recorder behind each provider catches the result. Before
 * monitoring starts, a dispatched step is passed on whatever the record says; afterwards a step
 * below the record is held back. The last test starts the whole game twice to look at the step for
 * the first start.
 */
#include <gmock/gmock.h>

#include "analytics/onboarding/onboarding_analytics_service.h"
#include "analytics/providers/kvx_provider.h"
#include "economy/economy_test.h"
#include "investigation/suspects/suspect_signals.h"
#include "minigames/frame/forensic/forensic_signals.h"
#include "minigames/frame/forensic/minigame_score_model.h"
#include "signals/analytics_signals.h"
#include "signals/investigation_signals.h"

namespace tarnwick {
namespace {

using enum AnalyticsTutorialSteps;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the funnel's events of provider A, and the types of provider B's.
class FunnelRecorder : public IAnalyticsSender {
public:
    // Sorts by the call's name: game actions leave only their type, anything else leaves its name
    // and payload. A game action without a type is kept as "(none)", so that it shows up in a
    // comparison of the list.
    void Send(const AnalyticsCall& call) override {
        if (call.name == "game_action") {
            const auto& type = call.payload.Members();
            types.push_back(type.contains("type") ? type.at("type").AsString() : "(none)");
        } else {
            events.push_back(call.name);
            payloads.push_back(call.payload);
        }
    }

    std::vector<std::string> events;
    // Filled together with the events, so an index means the same call in both lists. Clearing
    // only the events ends that match.
    std::vector<Json> payloads;
    std::vector<std::string> types;
};

/// A forensic game that took twelve and a half seconds.
class FinishedMinigame : public IMinigameScoreModel {
public:
    void StartGameplayTimer() override {}
    void StopGameplayTimer() override {}
    void StartEnergyTimer() override {}
    void StopEnergyTimer() override {}
    int GetCurrentEnergyAmount() const override { return 0; }
    // The duration counts milliseconds: 12500 is the "12.5" seconds that the finished game's event
    // carries.
    GameTimer::Duration GetElapsedGameplayTime() const override { return GameTimer::Duration(12500); }
    GameTimer::Duration GetCurrentEnergyTime() const override { return {}; }
    GameTimer::Duration GetInitialEnergyTime() const override { return {}; }
};

class OnboardingAnalyticsTest : public EconomyTest {
protected:
    // The recorders go in after the base class has set up, so nothing sent during that set-up is
    // in their lists.
    void SetUp() override {
        EconomyTest::SetUp();
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    }

    // Waits for the command to end, so that a signal dispatched on the next line meets a service
    // that is already monitoring.
    void StartMonitoring() { WaitFor(RunCommands<AnalyticsOnboardingServiceInitCommand>()); }
    static void Step(int step, AnalyticsTutorialSteps phase) {
        Shared<AnalyticsOnboardingSignal>().Dispatch(step, phase);
    }

    std::shared_ptr<FunnelRecorder> swrve = std::make_shared<FunnelRecorder>();
    std::shared_ptr<FunnelRecorder> kvx = std::make_shared<FunnelRecorder>();
};

TEST(OnboardingAnalyticsNames, AStepIsNamedByItsNumberAndPhaseAndTheFirstPublisherNameWithItsCode) {
    struct Row {
        int step;
        AnalyticsTutorialSteps phase;
        std::string event;
        std::optional<std::string> type;
    };
    // The event's number has at least two digits, so 1 gives "S01" and 301 gives "S301", and the
    // phase's name follows. The type depends on the step's number alone: 28 and 2801 share the
    // phase menu2 and still differ. Step 54 has no type, which is an empty optional and not an
    // empty string.
    for (const Row& row : std::vector<Row>{
             {1, firststart, "tutorial.S01firststart", "01_First_app_start"},
             {2, agegate, "tutorial.S02agegate", "02_Age_gate_complete"},
             {12, hog1end, "tutorial.S12hog1end", "12_CONTINUE_tapped_on_results_screen"},
             {28, menu2, "tutorial.S28menu2", "28_EXAMINE_tapped_on_note_in_forensic_kit"},
             {301, notificationpopupaccepted, "tutorial.S301notificationpopupaccepted",
              "0301_Enable notifications_popup_accepted"},
             {2801, menu2, "tutorial.S2801menu2", "2801_CONTINUE_tapped"},
             {54, None, "tutorial.S54None", std::nullopt},
         }) {
        EXPECT_EQ(AnalyticsOnboardingService::KeyName(row.step, row.phase), row.event);
        EXPECT_EQ(AnalyticsOnboardingService::KVXTypeName(row.step), row.type) << row.step;
    }
}

TEST_F(OnboardingAnalyticsTest, BeforeMonitoringEveryStepIsReportedAndNothingRecorded) {
    // A record of 30 lies beyond step 19, so a service that looked at it would drop both
    // dispatches. The step is sent twice to show that repeats pass as well.
    Player().lastAnalyticsTutorialComplete = 30;
    Step(19, menu1);
    Step(19, menu1);
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S19menu1", "tutorial.S19menu1"));
    EXPECT_THAT(kvx->types,
                ElementsAre("19_NEW_CRIMINAL_TRAITS_popup_dismissed", "19_NEW_CRIMINAL_TRAITS_popup_dismissed"));
    EXPECT_EQ(Player().lastAnalyticsTutorialComplete, 30);
    // No popup step is derived yet.
    Shared<NewCrimeScenePopupDismissedSignal>().Dispatch();
    // Still the two events from above: the popup's signal has added none.
    EXPECT_EQ(swrve->events.size(), 2U);
}

TEST_F(OnboardingAnalyticsTest, MonitoringTakesOverAnOldRecordAndReportsNoEarlierStep) {
    // The old record is spread over two containers, with 5 and 12 in the map and 13 in the list.
    // The greatest of the three becomes the new record, and both containers are emptied.
    Player().AnalyticsTutorialStepDone = OrderedMap<int, bool>{{5, true}, {12, true}};
    Player().AnalyticsTutorialComplete = std::vector<int>{13};
    StartMonitoring();
    EXPECT_EQ(Player().lastAnalyticsTutorialComplete, 13);
    EXPECT_THAT(*Player().AnalyticsTutorialStepDone, IsEmpty());
    EXPECT_THAT(*Player().AnalyticsTutorialComplete, IsEmpty());

    // The limit is strict. With the record at 30, step 19 is below it and dropped, while step 30
    // itself is still reported.
    Player().lastAnalyticsTutorialComplete = 30;
    Step(19, menu1);
    Step(30, menu2);
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S30menu2"));

    // The same signal gives step 30 when the record stands at 29, as the next test shows. At 20 it
    // gives nothing, so the list stays as it was.
    Player().lastAnalyticsTutorialComplete = 20;
    Shared<TraitPopupDismissedSignal>().Dispatch();
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S30menu2"));
}

TEST_F(OnboardingAnalyticsTest, TheForensicGamesSubStepsAreReportedAndRecordedAsTheirStep) {
    // The tutorial starts the monitoring each time that it runs.
    StartMonitoring();
    // A second start must not listen twice, or the sub-steps would appear doubled in the exact
    // lists below.
    StartMonitoring();
    // The record says which part of the tutorial the game's signals belong to: at 28 they are the
    // sub-steps 2801 to 2803.
    Player().lastAnalyticsTutorialComplete = 28;
    Shared<MinigameTutorialPopupClosed>().Dispatch();
    Shared<MinigameCompletedSignal>().Dispatch(std::make_shared<FinishedMinigame>());
    Shared<MinigameResultsCompletedSignal>().Dispatch();
    Player().lastAnalyticsTutorialComplete = 29;
    Shared<TraitPopupDismissedSignal>().Dispatch();

    // Four signals give five events: step 29 is reported without a signal of its own.
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S2801menu2", "tutorial.S2802menu2", "tutorial.S2803menu2",
                                           "tutorial.S29menu2", "tutorial.S30menu2"));
    // Index 1 is sub-step 2802, the finished game. Its seconds are sent as text, not as a number.
    EXPECT_EQ(swrve->payloads[1].Dump(), R"({"seconds":"12.5"})");
    EXPECT_THAT(kvx->types,
                ElementsAre("2801_CONTINUE_tapped", "2802_FINISHED_minigame", "2803_CONTINUE_on_result_screen",
                            "29_Sixth_cutscene_complete", "30_NEW_CULPRIT_TRAIT_popup_dismissed"));
    // The record holds plain step numbers. A sub-step's number in it, such as 2803, would put step
    // 30 below the record.
    EXPECT_EQ(Player().lastAnalyticsTutorialComplete, 30);
}

TEST_F(OnboardingAnalyticsTest, TheSecondCaseIsReportedPickedAndLoadedOnceAsItFirstStarts) {
    // With the record at 53 the first dispatch reports steps 54 and 55 and moves the record to 55.
    // The second one finds both done and adds nothing.
    Player().lastAnalyticsTutorialComplete = 53;
    Shared<AnalyticsOnboardingPlayCase2Signal>().Dispatch();
    Shared<AnalyticsOnboardingPlayCase2Signal>().Dispatch();
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S54selectcase2", "tutorial.S55loadcase2"));
    EXPECT_EQ(swrve->payloads[1].Dump(), R"({"tutorial_step_55":"1"})");
    // The two providers number the same moments differently: 54 and 55 for provider A are 55 and
    // 56 for provider B.
    EXPECT_THAT(kvx->types, ElementsAre("55_Selects_case2_saga_map", "56_Loads_case2_saga_map"));
    EXPECT_EQ(Player().lastAnalyticsTutorialComplete, 55);

    // Only the events are cleared, so the payloads and provider B's types still hold the earlier
    // entries. The record is set back to 54, between picking and loading, and so only the loading
    // is left to report.
    swrve->events.clear();
    Player().lastAnalyticsTutorialComplete = 54;
    Shared<AnalyticsOnboardingPlayCase2Signal>().Dispatch();
    EXPECT_THAT(swrve->events, ElementsAre("tutorial.S55loadcase2"));
}

/// The game from its first frame, with provider A recording from the moment that it is there.
class FirstStartTest : public GameTest {
protected:
    std::vector<std::string> Launch() {
        Start();
        // A new recorder for each launch keeps the first launch's events out of the second one's
        // list.
        const auto swrve = std::make_shared<FunnelRecorder>();
        // The sender can be replaced once the provider is bound, and it has to happen then:
        // waiting for the landing menu first would miss the steps sent on the way there.
        game->WaitUntil([] { return Injector::CrossContext().IsBound<SwrveAnalyticsServiceProvider>(); },
                        "the analytics");
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        WaitForLandingMenu();
        return swrve->events;
    }
};

TEST_F(FirstStartTest, OnlyTheFirstStartOnADeviceIsAStepOfTheFunnel) {
    EXPECT_THAT(Launch(), testing::Contains("tutorial.S01firststart"));
    // Relies on the second launch finding what the first one stored, since that is what makes it
    // no first start.
    EXPECT_THAT(Launch(), testing::Not(testing::Contains("tutorial.S01firststart")));
}

}  // namespace
}  // namespace tarnwick
