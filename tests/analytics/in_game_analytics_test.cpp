/*
 * Checks what two analytics providers hand to their senders while a case is opened, played,
 * paused, quit and left. The test class puts one recorder behind each provider; a test then acts
 * through signals, model properties or the game itself and reads the recorded calls back. The
 * recorders keep what they got until a test clears them, so a count covers the test from its start
 * or from its last clear.
 */
#include <gmock/gmock.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/model/case_model_interface.h"
#include "case/open_case_fixture.h"
#include "investigation/suspects/suspect_signals.h"
#include "profile/player_model.h"
#include "signals/analytics_signals.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// Keeps every call that a provider hands on.
class Recorder : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { calls.push_back(call); }

    /// The events' names, and the operations of the calls that have none.
    std::vector<std::string> Names() const {
        // Names come out in the order of the calls, with repeats kept, which lets a test count how
        // often an event was sent.
        std::vector<std::string> names;
        for (const AnalyticsCall& call : calls) {
            names.push_back(call.name.empty() ? call.operation : call.name);
        }
        return names;
    }
    /// The provider-B game actions, by their "action".
    std::vector<Json::Object> Actions(const std::string& action) const {
        std::vector<Json::Object> found;
        for (const AnalyticsCall& call : calls) {
            // The test for the member comes before the lookup, so that a game action without an
            // "action" is passed over and not looked up.
            if (call.name == "game_action" && call.payload.Members().contains("action") &&
                call.payload.Members().at("action").AsString() == action) {
                found.push_back(call.payload.Members());
            }
        }
        return found;
    }

    std::vector<AnalyticsCall> calls;
};

class InGameAnalyticsTest : public OpenCaseTest {
protected:
    // The recorders go in before a test body runs, so what opening the case reports is recorded as
    // well.
    InGameAnalyticsTest() {
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    }

    // Member initialisers run before the constructor's body, so both recorders exist when it hands
    // them over. The test and the provider share the one object.
    std::shared_ptr<Recorder> swrve = std::make_shared<Recorder>();
    std::shared_ptr<Recorder> kvx = std::make_shared<Recorder>();
};

TEST_F(InGameAnalyticsTest, AQuitOnTheCaseScreenWithACardSelectedReportsThePlayerAndNoGame) {
    Open();
    const PlayerProfileProperties& profile = Shared<PlayerModel>().Properties();
    EXPECT_EQ(profile.LastAccessedCaseId, caseId);
    EXPECT_EQ(profile.LastAccessedCaseNumber, Case().VO().CaseNumber);
    EXPECT_EQ(profile.LastActiveCaseStarsAvailable, Case().VO().MaxStars);
    EXPECT_NE(Case().SessionTimestamp, 0);

    // Selects a scene without starting a game from it: the pause and the quit below meet a
    // selected card and no game.
    Case().CurrentlySelectedCrimeScene = Case().GetCrimeSceneModels().front();
    // Drops what opening the case sent, so that the UserUpdate found below comes from the pause.
    swrve->calls.clear();
    game->SetPaused(true);
    EXPECT_THAT(swrve->Names(), Contains("UserUpdate"));
    EXPECT_THAT(kvx->Names(), Contains("user_info"));
    // Zero means that no session is being timed: the stamp was set after opening and is cleared by
    // the pause.
    EXPECT_EQ(Case().SessionTimestamp, 0);
    // Time that passes during the pause must stay out of the sum. Had it been counted, the
    // accumulated time would be at least 600.
    game->SkipTime(600);
    game->SetPaused(false);
    EXPECT_LT(Case().AccumulatedSessionTime, 600);

    // Cleared again, or the pause's UserUpdate would satisfy the check on the quit.
    swrve->calls.clear();
    // Quitting checks that nothing was logged as an error: the quit event needs a game, and there is none.
    game->Quit();
    EXPECT_THAT(swrve->Names(), Contains("UserUpdate"));
    EXPECT_THAT(kvx->Actions("quit"), IsEmpty());
    game.reset();
}

TEST_F(InGameAnalyticsTest, FinishingACaseReportsItsSummaryOnceAndEveryAccusation) {
    UseFixture();
    Open();
    // The work is done inside the condition: the loop goes on until Act returns false.
    while (Act()) {
    }
    // Accuses in the order of the suspect models. The loop over the accusations further down
    // relies on it to pair the entry at an index with the suspect at that index.
    for (const auto& suspect : Case().GetSuspectModels()) {
        Shared<AccuseSuspectSignal>().Dispatch(suspect);
    }
    // As the tracker does when the player takes the last task.
    Case().IsNextCaseUnlocked.SetValue(true);

    // The number is padded to three digits: case 1 gives "001" and so
    // "Progression.Completed_case001".
    const std::string number = fmt::format("{:03}", Case().VO().CaseNumber);
    for (const std::string& event :
         {std::string("case_completed"), "Progression.Completed_case" + number,
          "Progression.Duration.Completed_case" + number, "Progression.Completed_case" + number + "_SoftCurrency",
          "Progression.Completed_case" + number + "_PremiumCurrency"}) {
        // Counts instead of only looking for the event, since a summary sent twice must fail too.
        EXPECT_EQ(std::ranges::count(swrve->Names(), event), 1) << event;
    }
    EXPECT_EQ(kvx->Actions("case_completed").size(), 1U);
    EXPECT_EQ(Shared<PlayerModel>().Properties().LastUnlockedCaseNumber, Case().VO().CaseNumber + 1);
    const auto accusations = kvx->Actions("accuse_suspect");
    ASSERT_EQ(accusations.size(), Case().GetSuspectModels().size());
    // Right and wrong accusations count alike, one for each suspect.
    EXPECT_EQ(Case().NbAccusations, static_cast<int>(accusations.size()));
    for (std::size_t suspect = 0; suspect < accusations.size(); ++suspect) {
        const bool isCulprit = Case().GetSuspectModels()[suspect] == Case().GetCulprit();
        // The culprit is reported as level 1, anybody else as 0. With three suspects of whom the
        // second did it, the levels are 0, 1, 0.
        EXPECT_EQ(accusations[suspect].at("level").AsInt(), isCulprit ? 1 : 0);
    }
    EXPECT_THAT(kvx->Actions("unlock_chapter"), Not(IsEmpty()));
    EXPECT_THAT(kvx->Actions("unlock_suspect"), Not(IsEmpty()));

    // Goes through false so that the second true is a change of value again. The summary must
    // still have been sent once.
    Case().IsNextCaseUnlocked.SetValue(false);
    Case().IsNextCaseUnlocked.SetValue(true);
    EXPECT_EQ(std::ranges::count(swrve->Names(), "case_completed"), 1);
}

TEST_F(InGameAnalyticsTest, AnAccusationWithTheCountAtItsTopLeavesItThere) {
    UseFixture();
    Open();
    // One more would overflow the int, which is undefined for a signed type, so the accusation has
    // to leave the count as it is.
    Case().NbAccusations = std::numeric_limits<int>::max();
    Shared<AccuseSuspectSignal>().Dispatch(Case().GetSuspectModels().front());
    EXPECT_EQ(Case().NbAccusations, std::numeric_limits<int>::max());
}

TEST_F(InGameAnalyticsTest, ASkippedDialogIsAShortActionOfTheCaseAndLeavingStopsTheWatch) {
    Open();
    Shared<AnalyticsDialogSkippedSignal>().Dispatch("intro");
    EXPECT_EQ(std::ranges::count(swrve->Names(), "Progression.Skipped_dialogue"), 1);
    ASSERT_EQ(kvx->Actions("dialogue_skipped").size(), 1U);
    EXPECT_EQ(kvx->Actions("dialogue_skipped")[0].at("type").AsString(), "intro");

    // The list isn't cleared here, so the count of 1 below is the dialog skipped before leaving;
    // the second dispatch adds nothing.
    Leave();
    Shared<AnalyticsDialogSkippedSignal>().Dispatch("intro");
    EXPECT_EQ(std::ranges::count(swrve->Names(), "Progression.Skipped_dialogue"), 1);
}

}  // namespace
}  // namespace tarnwick
