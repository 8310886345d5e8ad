/*
 * Follows achievements from the event that earns them to the progress kept on the device. A
 * command updates or reads a counter in the profile, and once the save has succeeded the win goes
 * out through ReportAchievementSignal to the active SocialPlatform, or into the preferences while
 * nobody is signed in. The main fixture listens to the reports and the save requests, so many
 * tests set a counter just short of a milestone and fire one event. Others read the preferences,
 * also after a kill or a power cut, because that is what the next start finds. The last test
 * compares the order of command names in the signal chains without running them.
 */
#include <gmock/gmock.h>

#include "app/common/common_bindings.h"
#include "backend/backend_signals.h"
#include "di/command_binder.h"
#include "driver/killed_runs.h"
#include "driver/object_query.h"
#include "economy/economy_test.h"
#include "economy/levels/leveling.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/social_platform.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/profile_signals.h"
#include "profile/saved/booster_type.h"
#include "profile/saved/medal_type.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/social_signals.h"
#include "social/achievements/achievement_commands.h"
#include "social/achievements/report_commands.h"
#include "social/platform/cached_social_platform.h"
#include "social/platform/local_social_platform.h"
#include "social/platform/local_social_views.h"
#include "support/power_cut.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Start of the preference key that holds a report made before sign-in; the platform's id follows
// it, as in "tarnwick.need_a_boost".
constexpr const char* kBeforeSignIn = ReportAchievementCommand::kUnlockedBeforeAuthenticationPrefix;

/// The reports and save requests of the achievement commands.
class AchievementsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Records the short id that the commands use, such as "HintUser", and not the platform's
        // id, "tarnwick.hint_user", under which progress is stored.
        Shared<ReportAchievementSignal>().Add(
            this, [this](const ReportAchievementPayload& payload) { reports.push_back(payload.id); });
        Shared<RequestSaveSignal>().Add(this, [this](SaveInfo) { ++saves; });
    }

    /// What one event reported once the save that it asked for had run, and whether it asked for one.
    std::pair<std::vector<std::string>, bool> After(const std::function<void()>& event) {
        // Both records start empty, so the result covers this one event and nothing from the call
        // before it.
        reports.clear();
        saves = 0;
        event();
        // A report waits for its save to succeed, so reading the list straight after the event
        // would miss it.
        game->Wait(0.1);
        return {reports, saves > 0};
    }

    std::vector<std::string> reports;
    int saves = 0;
};

TEST_F(AchievementsTest, EachMilestoneReportsOnceWhenItsCounterReachesIt) {
    using Reports = std::vector<std::string>;
    // One short of the milestone: the first hint makes 50 and reports, the second makes 51 and
    // reports nothing, though both ask for a save.
    Player().NumberOfHintsUsed = 49;
    EXPECT_EQ(After([] { Shared<AchievementPickHintSignal>().Dispatch(); }), std::pair(Reports{"HintUser"}, true));
    EXPECT_EQ(After([] { Shared<AchievementPickHintSignal>().Dispatch(); }), std::pair(Reports{}, true));
    EXPECT_EQ(Player().NumberOfHintsUsed, 51);

    const auto score = [](int value) { return [value] { Shared<AchievementScoreSignal>().Dispatch(value); }; };
    // Each score is judged by itself and not added to the earlier ones: 149999 and 169999 together
    // would already pass the 170000 that wins ExpertScorer. Since no counter is crossed,
    // HighScorer is reported again with the third score.
    EXPECT_EQ(After(score(149999)), std::pair(Reports{}, true));
    EXPECT_EQ(After(score(169999)), std::pair(Reports{"HighScorer"}, true));
    EXPECT_EQ(After(score(170000)), std::pair(Reports{"HighScorer", "ExpertScorer"}, true));

    const auto spend = [](CurrencyType type, int change) {
        return [type, change] { Shared<CurrencySpentSignal>().Dispatch(type, change); };
    };
    // Spending arrives as a negative change. A gain of 500 soft currency and a loss of 20000 hard
    // currency are both ignored, without even a save.
    EXPECT_EQ(After(spend(Soft, 500)), std::pair(Reports{}, false));
    EXPECT_EQ(After(spend(Hard, -20000)), std::pair(Reports{}, false));
    // The amounts add up: 9999 is one short, one more coin makes 10000 and reports, and a further
    // 10000 makes 20000 without a second report because the milestone was already passed.
    EXPECT_EQ(After(spend(Soft, -9999)), std::pair(Reports{}, true));
    EXPECT_EQ(After(spend(Soft, -1)), std::pair(Reports{"BigSpender"}, true));
    EXPECT_EQ(After(spend(Soft, -10000)), std::pair(Reports{}, true));
    EXPECT_EQ(Player().CoinsSpent, 20000);

    std::vector<Reports> boosters;
    // Eleven activations cover both booster milestones and one step beyond: the first and the
    // tenth report, which leaves nine empty lists.
    for (int activation = 1; activation <= 11; ++activation) {
        boosters.push_back(After([this] { WaitFor(RunCommands<AchievementBoosterCommand>()); }).first);
    }
    EXPECT_EQ(boosters.front(), Reports{"NeedABoost"});
    EXPECT_EQ(boosters[9], Reports{"SuperPowers"});
    EXPECT_EQ(std::ranges::count(boosters, Reports{}), 9);

    Player().CurrentLevel = 10;
    EXPECT_EQ(After([this] { WaitFor(RunCommands<AchievementLevelCommand>()); }),
              std::pair(Reports{"RankClimber"}, true));
    // A level is checked by at least, since a catch-up may raise it past 10 at once.
    Player().CurrentLevel = 11;
    EXPECT_EQ(After([this] { WaitFor(RunCommands<AchievementLevelCommand>()); }),
              std::pair(Reports{"RankClimber"}, true));

    // The signal raises the counter before it is compared, so 0 becomes the first solved case
    // here, and 3 completed cases become the 4 that UpAndComer needs.
    Player().CaseSolved = 0;
    EXPECT_EQ(After([] { Shared<AchievementSolveCaseSignal>().Dispatch(); }),
              std::pair(Reports{"RookieDetective"}, true));
    Player().CaseCompleted = 3;
    EXPECT_EQ(After([] { Shared<AchievementCompleteCaseSignal>().Dispatch(); }),
              std::pair(Reports{"UpAndComer"}, true));
    EXPECT_EQ(After([] { Shared<AchievementBeatTheClockSignal>().Dispatch(); }),
              std::pair(Reports{"FastAsQuorl"}, true));
}

// A gold medal's popup shows again each time the case opens while it is still up; the medals are counted, not the
// popups, and a count inflated by those popups comes down to the medals won.
TEST_F(AchievementsTest, EachGoldMedalCountsOnceHoweverOftenItsPopupShows) {
    using Reports = std::vector<std::string>;
    // Gives the game the stated number of gold cases and then shows one popup. The keys depend
    // only on the number, so a repeated call replaces the same models and the count of medals does
    // not grow.
    const auto gold = [](int cases) {
        return [cases] {
            for (int number = 1; number <= cases; ++number) {
                const auto model = std::make_shared<CaseModel>(std::make_shared<CaseVO>());
                model->HighestMedalObtained = MedalType::Gold;
                Shared<GameModel>().CaseModels["gold" + std::to_string(number)] = model;
            }
            Shared<NewMedalPopupSignal>().Dispatch(MedalType::Gold, false);
        };
    };
    const auto silver = [] { Shared<NewMedalPopupSignal>().Dispatch(MedalType::Silver, false); };
    EXPECT_EQ(After(silver), std::pair(Reports{}, false));
    // An inflated count: were popups added to it, the first one would make 4. Instead it comes
    // down to the one medal in the case models.
    Player().NbOfGoldMedals = 3;
    std::vector<Reports> popups;
    // Four popups for one medal would pass three if popups were counted. The reports must come
    // where the medals go from 2 to 3 and from 4 to 5, and the repeated 3 and 5 must stay silent.
    for (const int cases : {1, 1, 1, 1, 2, 3, 3, 4, 5, 5}) {
        popups.push_back(After(gold(cases)).first);
    }
    EXPECT_EQ(popups, (std::vector<Reports>{{}, {}, {}, {}, {}, {"GoldMedalist"}, {}, {}, {"CaseCompletionist"}, {}}));
    EXPECT_EQ(Player().NbOfGoldMedals, 5);
}

// A player saved at level 9 with the experience of level 10 is raised by the catch-up at Play, and wins Rank Climber
// there as on the bar.
TEST_F(AchievementsTest, ALevelRaisedByTheCatchUpAtPlayWinsRankClimber) {
    Player().CurrentLevel = 9;
    // The experience is set without touching the level, so the profile holds a level that lags
    // behind what its experience is worth.
    Player().Currencies[CurrencyType::Xp] =
        LevelingVOExtension::GetXPRequirementsForLevel(*Shared<IGameConfigDatabase>().LevelingConfig, 10);
    // Saved before the menu is started again, so that the start finds the changed profile on disk.
    Shared<SavePlayerProfileFireAndForgetSignal>().Dispatch();
    StartAtLandingMenu();
    game->Tap("LandingMenu/**/Play");
    game->WaitFor("Nodes/**/Unlocked");
    EXPECT_EQ(Player().CurrentLevel, 10);
    // The level is raised before its report has gone through, so the stored progress is read a
    // little later.
    game->Wait(1);
    EXPECT_FLOAT_EQ(
        Engine::Get<Preferences>().GetFloat(std::string(AchievementProgressKeyPrefix) + "tarnwick.rank_climber"), 100);
}

// A win is reported only once the save of its cause has succeeded, and play reports a milestone only as its counter
// reaches it: so the profile as read reports every milestone that its counters have reached, and none that they have
// not.
TEST_F(AchievementsTest, EveryMilestoneThatTheReadProfileHasReachedIsReported) {
    using Reports = std::vector<std::string>;
    // One row of the table: set changes a profile that was just reset, golds says how many of five
    // cases hold a gold medal, and reports lists what must be sent, in that order.
    struct Case {
        std::function<void(PlayerProfileProperties&)> set;
        int golds;
        Reports reports;
    };
    using P = PlayerProfileProperties;
    // The rows try a milestone on both sides where they can, such as 49 and 50 hints or 9999 and
    // 10000 coins. The hint count of 2147483647 is the largest 32-bit int, so a check that first
    // added one, as a played hint does, would overflow. Two gold medals beside a stored count of 5
    // must report nothing, since the models decide.
    const std::vector<Case> cases = {
        {[](P&) {}, 0, {}},
        {[](P& p) { p.CaseSolved = 1; }, 0, {"RookieDetective"}},
        {[](P& p) { p.CaseCompleted = 3; }, 0, {}},
        {[](P& p) { p.CaseCompleted = 4; }, 0, {"UpAndComer"}},
        {[](P& p) { p.CaseCompleted = 7; }, 0, {"HotshotDetective", "UpAndComer"}},
        {[](P& p) { p.BoostersPurchased = 1; }, 0, {"NeedABoost"}},
        {[](P& p) { p.BoostersPurchased = 9; }, 0, {"NeedABoost"}},
        {[](P& p) { p.BoostersPurchased = 10; }, 0, {"SuperPowers", "NeedABoost"}},
        {[](P& p) { p.NumberOfHintsUsed = 49; }, 0, {}},
        {[](P& p) { p.NumberOfHintsUsed = 50; }, 0, {"HintUser"}},
        {[](P& p) { p.NumberOfHintsUsed = 2147483647; }, 0, {"HintUser"}},
        {[](P& p) { p.CoinsSpent = 9999; }, 0, {}},
        {[](P& p) { p.CoinsSpent = 10000; }, 0, {"BigSpender"}},
        {[](P& p) { p.CurrentLevel = 9; }, 0, {}},
        {[](P& p) { p.CurrentLevel = 12; }, 0, {"RankClimber"}},
        // The medals are counted, not a count that the popups of older versions inflated.
        {[](P& p) { p.NbOfGoldMedals = 5; }, 2, {}},
        {[](P&) {}, 3, {"GoldMedalist"}},
        {[](P&) {}, 5, {"GoldMedalist", "CaseCompletionist"}},
    };
    for (const Case& one : cases) {
        P& player = Player();
        // The same profile serves all rows, so what the row before has set must be undone or its
        // milestones would be reported again.
        player.CaseSolved = player.CaseCompleted = player.BoostersPurchased = player.NumberOfHintsUsed = 0;
        player.CoinsSpent = player.NbOfGoldMedals = 0;
        player.CurrentLevel = 1;
        one.set(player);
        // All five models are replaced in each round, which also removes the gold of the row
        // before. With golds at 2, medal1 and medal2 are gold and the other three silver.
        for (int number = 1; number <= 5; ++number) {
            const auto model = std::make_shared<CaseModel>(std::make_shared<CaseVO>());
            model->HighestMedalObtained = number <= one.golds ? MedalType::Gold : MedalType::Silver;
            Shared<GameModel>().CaseModels["medal" + std::to_string(number)] = model;
        }
        // Cleared just before the command, so that the comparison holds this row's reports alone.
        reports.clear();
        WaitFor(RunCommands<ReportSavedAchievementsCommand>());
        // The order is compared too, and the expected list is printed because it helps to tell
        // which row failed.
        EXPECT_EQ(reports, one.reports) << testing::PrintToString(one.reports);
    }
}

// As after a kill between the save of a purchase or a hint and the report of what it won.
TEST_F(AchievementsTest, APlayerSavedPastAMilestoneThatWasNeverReportedWinsItAtPlay) {
    // The counters are written directly, with no achievement event, so both milestones are reached
    // while nothing has been reported.
    Player().NumberOfHintsUsed = 50;
    Player().BoostersPurchased = 1;
    Shared<SavePlayerProfileFireAndForgetSignal>().Dispatch();
    StartAtLandingMenu();
    // Progress is stored as a percentage, and 100 means won. An exact comparison works because a
    // float holds 100 without rounding.
    const auto won = [](const char* id) {
        return Engine::Get<Preferences>().GetFloat(std::string(AchievementProgressKeyPrefix) + id) == 100;
    };
    // Still unwon at the menu, which shows that it is Play, and not the start, that makes up for
    // the missing reports.
    ASSERT_FALSE(won("tarnwick.hint_user"));
    ASSERT_FALSE(won("tarnwick.need_a_boost"));
    game->Tap("LandingMenu/**/Play");
    game->WaitFor("Nodes/**/Unlocked");
    game->Wait(1);
    EXPECT_TRUE(won("tarnwick.hint_user"));
    EXPECT_TRUE(won("tarnwick.need_a_boost"));
    // One booster is far from the ten that this achievement needs, so the catch-up must leave it
    // alone.
    EXPECT_FALSE(won("tarnwick.super_powers"));
}

TEST_F(AchievementsTest, StartUpSignsThePlayerInSoThatAWonAchievementIsAnnouncedAtOnce) {
    // Nothing in this test signs the player in, so the start-up itself must have done it.
    EXPECT_TRUE(Engine::Get<SocialPlatform>().IsLocalUserAuthenticated());
    Shared<AchievementBeatTheClockSignal>().Dispatch();
    game->ExpectText("AchievementUnlocked/**/Title", "Ahead of the Clock");
}

TEST_F(AchievementsTest, AReportBeforeSignInIsKeptAndSentOnceThePlayerSignsIn) {
    auto& preferences = Engine::Get<Preferences>();
    const std::string key = std::string(kBeforeSignIn) + "tarnwick.need_a_boost";
    // As for a player whose sign-in at start-up has failed.
    FindComponent<LocalSocialConfig>()->ActivatePlatform();
    ASSERT_FALSE(Engine::Get<SocialPlatform>().IsLocalUserAuthenticated());
    // The first booster wins NeedABoost and the second wins nothing; the report is then repeated
    // by hand, and the kept value must still be 100 and not a sum.
    WaitFor(RunCommands<AchievementBoosterCommand>());
    WaitFor(RunCommands<AchievementBoosterCommand>());
    Shared<ReportAchievementSignal>().Dispatch({.id = "NeedABoost"});
    EXPECT_FLOAT_EQ(preferences.GetFloat(key), 100);

    // Signing in sends what was kept and then removes its key, so a later sign-in does not find
    // the same report again.
    Shared<StartSocialSignal>().Dispatch();
    EXPECT_TRUE(Engine::Get<SocialPlatform>().IsLocalUserAuthenticated());
    EXPECT_FALSE(preferences.HasKey(key));
    std::vector<PlatformAchievement> achievements;
    // The list is used right after this call, so the test relies on the platform calling back
    // before LoadAchievements returns.
    Engine::Get<SocialPlatform>().LoadAchievements([&](auto list) { achievements = std::move(list); });
    ASSERT_EQ(achievements.size(), 16U);
    // Three attempts before sign-in must still come to a single completed achievement.
    EXPECT_EQ(std::ranges::count_if(achievements, [](const auto& one) { return one.Completed; }), 1);
    game->ExpectText("AchievementUnlocked/**/Title", "Need a Boost");
    // The first popup has to be gone before the next win, or the text below would be looked for
    // while the old title is still up.
    game->WaitGone("AchievementUnlocked");

    // Once signed in, a report goes straight to the platform, which keeps only a rise.
    Shared<AchievementBeatTheClockSignal>().Dispatch();
    game->ExpectText("AchievementUnlocked/**/Title", "Ahead of the Clock");
    EXPECT_FALSE(preferences.HasKey(std::string(kBeforeSignIn) + "tarnwick.fast_as_quorl"));
}

/// A real platform that answers each report as told and keeps what it was sent.
class AnsweringPlatform : public SocialPlatform {
public:
    bool IsLocalUserAuthenticated() const override { return true; }
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) override {
        // Noted before the answer is given, so a refused report is listed as well. The callback
        // runs within the call, which lets the test check the outcome on the next line.
        sent.emplace_back(id, progress);
        done(answer);
    }
    void LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> done) override {
        done({{.Id = "a"}, {.Id = "b"}, {.Id = "c"}});
    }

    // Changed during the test to let the platform refuse reports and later accept them.
    bool answer = true;
    std::vector<std::pair<std::string, double>> sent;
};

TEST_F(AchievementsTest, TheCachedPlatformSendsAgainWhatTheRealOneHasNotConfirmed) {
    auto real = std::make_shared<AnsweringPlatform>();
    CachedSocialPlatform& cached = CachedSocialPlatform::Activate(real);
    int answers = 0;
    const auto count = [&](bool) { ++answers; };

    // Of these three only the first 100 is sent. Zero progress and a repeat of a confirmed report
    // are dropped without calling back, which is why answers stays at 1.
    cached.ReportProgress("a", 0, count);
    cached.ReportProgress("a", 100, count);
    cached.ReportProgress("a", 100, count);
    EXPECT_EQ(answers, 1);
    real->answer = false;
    // A refused report is not confirmed, so the same 100 goes out a second time, unlike the
    // repeated one for "a".
    cached.ReportProgress("b", 100, count);
    cached.ReportProgress("b", 100, count);
    EXPECT_THAT(real->sent, ElementsAre(std::pair("a", 100.0), std::pair("b", 100.0), std::pair("b", 100.0)));

    // "c" waits for confirmation but has no progress to send.
    Engine::Get<Preferences>().SetInt(std::string(AchievementStatusKeyPrefix) + "c", AchievementWaitingForConfirmation);
    real->sent.clear();
    real->answer = true;
    // Of the three ids, "a" is confirmed and "c" has no progress, so "b" alone is sent, and this
    // time its acceptance is stored as confirmed.
    cached.SyncAchievementsProgress();
    EXPECT_THAT(real->sent, ElementsAre(std::pair("b", 100.0)));
    EXPECT_EQ(Engine::Get<Preferences>().GetInt(std::string(AchievementStatusKeyPrefix) + "b"), AchievementConfirmed);

    // The report of a signed-in player goes to the active platform, and is logged with its answer.
    game->Logs().Expect("Achievement HintUser: 100 [SUCCESS]");
    Shared<ReportAchievementSignal>().Dispatch({.id = "HintUser"});
    // The list was not cleared after the sync, so "b" is still in front. The short id HintUser has
    // become the platform's id on the way.
    EXPECT_THAT(real->sent, ElementsAre(std::pair("b", 100.0), std::pair("tarnwick.hint_user", 100.0)));
}

TEST_F(AchievementsTest, TheLocalPlatformKeepsOnlyARiseAcrossARestartAndRefusesAnUnknownId) {
    // The cast is unchecked, so this test needs the local platform to be the active one.
    auto& platform = static_cast<LocalSocialPlatform&>(Engine::Get<SocialPlatform>());
    std::vector<bool> answers;
    const auto keep = [&](bool answer) { answers.push_back(answer); };
    platform.ReportProgress("tarnwick.hint_user", 50, keep);
    // A lower value is answered with success although it changes nothing: the stored progress
    // stays at 50. The unknown id below is the one that gets a refusal.
    platform.ReportProgress("tarnwick.hint_user", 40, keep);
    platform.ReportProgress("nobody", 100, keep);
    EXPECT_THAT(answers, ElementsAre(true, true, false));
    EXPECT_FLOAT_EQ(
        Engine::Get<Preferences>().GetFloat(std::string(AchievementProgressKeyPrefix) + "tarnwick.hint_user"), 50);
    game->Step();
    game->WaitGone("AchievementUnlocked");

    // A platform made after a restart starts from what was kept.
    platform.ReportProgress("tarnwick.fast_as_quorl", 100, keep);
    // A second object in the same process shares no members with the first, so the 50 and the 100
    // it reports can only come from what was stored.
    LocalSocialPlatform restarted;
    // The achievements are given without progress; "other" has nothing stored and must therefore
    // come out as 0 and not completed.
    restarted.SetAchievementDatas({{.Id = "tarnwick.hint_user"}, {.Id = "tarnwick.fast_as_quorl"}, {.Id = "other"}});
    std::vector<std::tuple<std::string, double, bool>> kept;
    restarted.LoadAchievements([&](const std::vector<PlatformAchievement>& achievements) {
        for (const PlatformAchievement& one : achievements) {
            kept.emplace_back(one.Id, one.PercentCompleted, one.Completed);
        }
    });
    EXPECT_THAT(kept, ElementsAre(std::tuple("tarnwick.hint_user", 50.0, false),
                                  std::tuple("tarnwick.fast_as_quorl", 100.0, true), std::tuple("other", 0.0, false)));
    game->WaitGone("AchievementUnlocked");
}

TEST(AchievementsKillTest, AnAchievementWonRightBeforeTheProcessIsKilledIsStillWonAfterARestart) {
    const KilledRuns runs;
    testing::internal::CaptureStderr();
    // The script waits for the announcement before the kill, so the win is already complete. Run
    // returns false because the process does not end normally.
    EXPECT_FALSE(runs.Run(R"(include steps/reach_first_crime_scene.play
                             tap SceneCard/**/Play
                             tap BoosterHints/Buy
                             expect-text AchievementUnlocked/**/Title "Need a Boost"
                             kill)"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the game crashed"));

    // The achieved text shows only for an achievement that is won.
    EXPECT_TRUE(runs.Run(R"(include steps/reach_map.play
                            tap GameServices
                            expect-text AchievementsMenu "You bought your first booster.")"));
}

/// Whether the device keeps an achievement as won, read as the next start reads it.
bool KeptAsWon(const KilledRuns& runs, const std::string& id) {
    // Reads the file itself, since the process that wrote it is gone. No file, no entry, or a
    // progress below 100 all count as not won.
    const std::optional<std::string> file = Files::Read(runs.DataFolder() / "preferences.json");
    if (!file) {
        return false;
    }
    const Json preferences = Json::Parse(*file);
    const Json* value = preferences.Find(std::string(AchievementProgressKeyPrefix) + id);
    return value != nullptr && value->AsDouble() == 100;
}

// A kill in the moment between the win and the save of what won it leaves neither: the coins or bucks of the purchase
// are as they were, and the achievement is still to win.
TEST(AchievementsKillTest, AnAchievementIsKeptOnlyWithTheProgressThatWonIt) {
    // A script that ends with the purchase, the platform's id of the achievement it would win, and
    // the balance that the economy bar must show again after the restart.
    struct Case {
        std::string action;
        std::string id;
        std::string balanceBefore;
    };
    const std::vector<Case> cases = {
        {R"(include steps/reach_first_crime_scene.play
            tap SceneCard/**/Play
            tap BoosterHints/Buy)",
         "tarnwick.need_a_boost", "500"},
        {R"(include steps/open_first_case.play
            read-dialog Intro
            tap CaseProgression/**/Continue
            tap Tablet/**/Go
            include steps/play_crime_scene.play
            read-dialog AfterS1
            tap CaseProgression/**/Continue
            tap Tablet/**/Go
            include steps/analyse_by_paying.play)",
         "tarnwick.lab_technician", "20"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.id);
        // Made anew in each round, so that the laboratory case does not continue from what the
        // booster case left.
        const KilledRuns runs;
        testing::internal::CaptureStderr();
        // The kill follows the last tap at once, with no wait for the announcement as in the test
        // above; that places it before the save. The scripts have no line break at their end, so
        // one is added here.
        EXPECT_FALSE(runs.Run(one.action + "\nkill"));
        // The text is not needed, but the call is: GoogleTest allows one capture of stderr at a
        // time, and the next round starts another.
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(KeptAsWon(runs, one.id));
        // Together with the check above, this shows that the win and its payment are lost
        // together: neither is kept without the other.
        EXPECT_TRUE(runs.Run("include steps/reach_map.play\nexpect-text EconomyBar " + one.balanceBefore));
    }
}
/// As for the saves: after a power cut at any step of the writes that win an achievement, the next start finds it won
/// or not yet, in preferences that are whole.
TEST_F(AchievementsTest, APowerCutAtAnyStepOfAWinLeavesItWonOrNotInWholePreferences) {
    const std::string key = std::string(AchievementProgressKeyPrefix) + "tarnwick.fast_as_quorl";
    // Has to exist before the signal is sent, so that it sees the writes of the win from the first
    // one on; it is stopped once the announcement shows.
    PowerCut cut(Engine::Options().dataFolder);
    Shared<AchievementBeatTheClockSignal>().Dispatch();
    game->ExpectText("AchievementUnlocked/**/Title", "Ahead of the Clock");
    cut.Stop();
    // A disk without the file, or a file without the key, counts as progress 0, the state before
    // the win.
    const auto progress = [&](const PowerCut::Disk& disk) {
        const auto file = disk.find("preferences.json");
        const Json preferences = file != disk.end() ? Json::Parse(file->second) : Json(Json::Object());
        const Json* value = preferences.Find(key);
        return value != nullptr ? value->AsDouble() : 0;
    };
    std::set<double> found;
    // Runs from 0, where no write has happened, up to and including the last step. One step can
    // leave several possible disks, and each is read.
    for (std::size_t steps = 0; steps <= cut.Steps(); ++steps) {
        for (const PowerCut::Disk& disk : cut.After(steps)) {
            found.insert(progress(disk));
        }
    }
    // The set is sorted and holds each value once, so this demands both outcomes and excludes a
    // third: a stored 50 would make it 0, 50, 100.
    EXPECT_THAT(found, ElementsAre(0, 100));
    // The set does not say when each value occurred, so the finished writes are checked by
    // themselves.
    EXPECT_EQ(progress(cut.Written(cut.Steps())), 100) << "won once the writes are done";
}

/// The achievements as the map's medal button opens them.
class AchievementsMenuTest : public GameTest {};

TEST_F(AchievementsMenuTest, TheBackButtonClosesTheMenuAndTheMapBelowStaysStillMeanwhile) {
    StartAtLandingMenu();
    CompleteTutorial();
    game->Tap("LandingMenu/**/Play");
    game->WaitFor("Nodes/**/Unlocked");
    const Ref<SceneObject> map = FindObjects("SagaMap/Screen/Map/Content").front();
    // The point is taken while the map is uncovered, and the same point is used for the gestures
    // with the menu open and after it has closed.
    const Vec2 middle = game->Aim("SagaMap/Screen/Map");
    game->Tap("GameServices");
    game->WaitFor("AchievementsMenu");
    game->Wait(1);
    // Read after the menu has had a second to settle, so that movement from opening it is not
    // mistaken for an effect of the gestures.
    const Vec2 scale = map->transform.scale;
    const Vec2 position = map->transform.anchoredPosition;
    game->Wheel(middle, -5);
    game->Drag(middle, middle + Vec2{0, 200});
    game->Wait(1);
    EXPECT_EQ(map->transform.scale, scale);
    EXPECT_EQ(map->transform.anchoredPosition, position);

    // Back closes the menu, rather than asking whether to quit behind it.
    game->Back();
    game->WaitGone("AchievementsMenu");
    game->Wait(1);
    // An empty list of popups rules out both the menu and a question about quitting.
    EXPECT_THAT(FindObjects("Popups/Shown/*"), IsEmpty());
    // The same wheel turn must now change the scale, which proves that the gesture works and that
    // it was the open menu that held the map still.
    game->Wheel(middle, -5);
    game->Wait(1);
    EXPECT_NE(map->transform.scale, scale);
}

TEST_F(AchievementsTest, TheAchievementsAndTheSignInRunInTheirPlaces) {
    // A binder of its own, separate from the game's, receives the chains from the six functions
    // below; only the names of their commands are read.
    const auto binder = std::make_shared<CommandBinder>(std::make_shared<Injector>());
    BindStartupChains(*binder);
    BindLandingChains(*binder);
    BindRequestChains(*binder);
    BindSaveChains(*binder);
    BindAchievementChains(*binder);
    BindSocialLoginChains(*binder);

    EXPECT_THAT(binder->ChainOf<CurrencySpentSignal>()->CommandNames(),
                ElementsAre("TrackCaseCurrencyTransactionCommand", "AchievementCurrencyCommand"));
    EXPECT_THAT(binder->ChainOf<NewMedalPopupSignal>()->CommandNames(),
                ElementsAre("NewMedalPopupCommand", "AchievementMedalCommand"));
    EXPECT_THAT(binder->ChainOf<ReportAchievementSignal>()->CommandNames(), ElementsAre("ReportAchievementCommand"));
    // The chain is compared at its end alone, so commands may be added in front, but the sign-in
    // must stay directly before the step that finishes the initialization.
    const auto sync = binder->ChainOf<SynchronizationCompletedSignal>()->CommandNames();
    EXPECT_THAT(std::vector(sync.end() - 2, sync.end()),
                ElementsAre("AutoStartSocialCommand", "FinishAppInitialization"));
    EXPECT_THAT(binder->ChainOf<FacebookConfigureSettingsLoginSignal>()->CommandNames(),
                ElementsAre("EnableGlobalInputBlockingCommand", "TestNetworkConnectionCommand",
                            "DisableAutoSaveWithBackendCommand", "DisableSaveBufferCommand",
                            "FacebookConfigureSettingsLoginCommand"));
    EXPECT_THAT(binder->ChainOf<FacebookLoginSignal>()->CommandNames(),
                ElementsAre("EnableGlobalInputBlockingCommand", "DisableAutoSaveWithBackendCommand",
                            "DisableSaveBufferCommand", "FacebookLoginCommand"));
    // A sign-in at the landing menu or in the settings ties the player to the social network's id.
    EXPECT_THAT(binder->ChainOf<GoToSagaMapWithFacebookSucceededSignal>()->CommandNames(),
                ElementsAre("DisableGlobalInputBlockingCommand", "AddFacebookLoginSucceededLandingPopupCommand",
                            "AnalyticsUserInfoFacebookCommand"));
    // Turns on again the save buffer and the automatic save that both login chains above switch
    // off; leaving out either command would leave that kind of saving off after a sign-in from the
    // settings.
    EXPECT_THAT(
        binder->ChainOf<FacebookLoginFromSettingsSucceededSignal>()->CommandNames(),
        ElementsAre("EnableGlobalInputBlockingCommand", "TryInitializeFacebookPlayerProfileFromSettingsCommand",
                    "EnableSaveBufferCommand", "EnableAutoSaveWithBackendCommand", "AnalyticsUserInfoFacebookCommand"));
    EXPECT_THAT(binder->ChainOf<FacebookPreLogoutSignal>()->CommandNames(),
                ElementsAre("EnableGlobalInputBlockingCommand", "FacebookPreLogoutCommand",
                            "DisableGlobalInputBlockingCommand"));
    const auto logout = binder->ChainOf<FacebookLogoutSignal>()->CommandNames();
    // The sign-out marks the save it waits for, whose failure alone stops it, and ends with the periodic save on.
    ASSERT_GE(logout.size(), 8U);
    EXPECT_THAT(
        std::vector(logout.begin(), logout.begin() + 8),
        ElementsAre("CancelCommandActiveCommand", "EnableGlobalInputBlockingCommand",
                    "DisableAutoSaveWithBackendCommand", "TestNetworkConnectionCommand",
                    "UpdatePlayerProfileCaseProgressionDetailsCommandIfNeeded", "BeginFacebookLogoutSaveCommand",
                    "SavePlayerProfileWaitForBackendCommand", "FacebookLogoutCommand"));
    EXPECT_EQ(logout.back(), "EnableAutoSaveWithBackendCommand");
    // Undoes what the sign-out chain did before its save: input is unblocked and the automatic
    // save is back on, so the player can go on playing after a failed sign-out.
    EXPECT_THAT(binder->ChainOf<SavePlayerProfileOnPendrelFailedSignal>()->CommandNames(),
                ElementsAre("StopFacebookLogoutCommand", "DisableGlobalInputBlockingCommand",
                            "EnableAutoSaveWithBackendCommand", "AddFacebookLogoutConnectionNeededPopupCommand"));
    const auto reload = binder->ChainOf<ReloadLandingMenuSignal>()->CommandNames();
    // Looks for the three names next to each other and in this order, at whatever place in the
    // chain; search gives an empty range at the end when there is no such run.
    EXPECT_NE(std::ranges::search(reload,
                                  std::vector<std::string_view>{"LockPlayerProgressionCommand", "FacebookLogoutCommand",
                                                                "ResetPlayerAccountAndProfileCommand"})
                  .begin(),
              reload.end());
}

}  // namespace
}  // namespace tarnwick
