/*
 * Checks the balances behind the bar, the limits they keep, and the energy and timers that follow
 * the clock. Tests set balances through the wallet, collect what its signals report in local
 * lists, and move time with SkipTime or by starting the game again at another time. Comparing
 * whole lists also catches signals that should not have come.
 */
#include "config/build_info.h"
#include "economy/ads/ads_commands.h"
#include "economy/economy_test.h"
#include "economy/energy/energy_service_interface.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/timers/timer_commands.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/time/time_utils.h"
#include "profile/saving/save_buffer.h"
#include "profile/time_service_interface.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::Pair;

using CurrencyTest = EconomyTest;

TEST_F(CurrencyTest, ASpendIsAllOrNothingAndOnlyACheckWarns) {
    SetBalance(Soft, 30);
    SetBalance(Hard, 10);
    SetBalance(BoosterHints, 0);
    std::vector<CurrencyType> missing;
    Shared<MissingCurrencySignal>().Add(this, [&](CurrencyType type) { missing.push_back(type); });
    const PriceData price({{Hard, 10}, {Soft, 50}, {BoosterHints, 1}});

    // Hard would cover its part of the price, but Soft is 20 short and there is no hint. Nothing
    // may be taken, and the failed spend itself stays silent.
    EXPECT_FALSE(Wallet().Spend(price, false));
    EXPECT_EQ(Balance(Hard), 10);
    EXPECT_THAT(missing, ElementsAre());
    // Only this check reports the shortages, one signal for each currency that falls short; Hard
    // is not among them.
    EXPECT_FALSE(Wallet().CanAfford(price));
    EXPECT_THAT(missing, ElementsAre(Soft, BoosterHints));

    // Makes 55 Soft and 1 hint, so the price leaves 0 Hard, 5 Soft and 0 hints.
    Wallet().Collect(RewardData({{Soft, 25}, {BoosterHints, 1}}), false);
    EXPECT_TRUE(Wallet().Spend(price, false));
    EXPECT_THAT((std::array{Balance(Hard), Balance(Soft), Balance(BoosterHints)}), ElementsAre(0, 5, 0));
}

TEST_F(CurrencyTest, BalancesStayWithinBoundsAndReportWhatWasApplied) {
    SetBalance(Energy, 2);
    std::vector<std::pair<int, TransactionType>> changes;
    Wallet().GetChangeSignalForCurrency(Energy).Add(
        this, [&](int change, TransactionType type, bool) { changes.emplace_back(change, type); });

    // Energy may be overspent: the call succeeds, the balance stops at 0 and the signal reports
    // the 2 really taken, not 5.
    EXPECT_TRUE(Wallet().Spend(Energy, 5, false));
    // A change of 0 sends no signal, so it is absent from the list below.
    Wallet().Collect(Energy, 0, false);
    Wallet().Collect(Energy, 7, false);
    // Added to the 7 already there this would overflow, so only INT_MAX - 7 is applied and
    // reported.
    Wallet().Collect(Energy, INT_MAX, false);

    EXPECT_THAT(changes, ElementsAre(Pair(-2, TransactionType::Debit), Pair(7, TransactionType::Credit),
                                     Pair(INT_MAX - 7, TransactionType::Credit)));
}

TEST_F(CurrencyTest, StarsBelongToTheSelectedCaseAndAShortageIsExplained) {
    Wallet().Collect(Stars, 3, false);
    // Without a selected case there is nowhere to keep stars, and the gain is dropped.
    EXPECT_EQ(Balance(Stars), 0);

    const auto model = OpenCase();
    Wallet().Collect(Stars, 3, false);
    EXPECT_EQ(model->StarsAccumulated, 3);

    // Starts from another section, so that the move to the crime scenes after the popup can be
    // seen.
    Shared<GameModel>().SetActiveMainMenuSection(MainMenuSectionEnum::Suspects);
    EXPECT_FALSE(Wallet().CanAfford(Stars, 4, true));
    DismissShortage("stars");
    EXPECT_EQ(Shared<GameModel>().ActiveMainMenuSection(), MainMenuSectionEnum::CrimeScenes);
}

TEST_F(CurrencyTest, EnergyRechargesByWholePeriodsUpToItsCeiling) {
    const int interval = Config().SecondsPerEnergyRecharge;
    SetBalance(Energy, Config().EnergyTotal);
    SetBalance(Energy, 2);
    const int start = Player().LastEnergyTimeStamp;

    // Two whole periods are paid. The time stamp moves on by two intervals only, so the half
    // period left over still counts towards the next one.
    game->SkipTime(2.5 * interval);
    EXPECT_EQ(Balance(Energy), 2 + 2 * Config().ValuePerEnergyRecharge);
    EXPECT_EQ(Player().LastEnergyTimeStamp, start + 2 * interval);

    // Setting the clock back must neither take energy nor give any.
    game->SkipTime(-TimeUtils::kSecondsInADay);
    EXPECT_EQ(Balance(Energy), 2 + 2 * Config().ValuePerEnergyRecharge);

    // Far more periods than needed: energy stops at the ceiling, and no next recharge is due.
    game->SkipTime(100.0 * TimeUtils::kSecondsInADay);
    EXPECT_EQ(Balance(Energy), Config().EnergyTotal);
    EXPECT_EQ(Shared<IEnergyService>().GetNextEnergyTime(), 0);
}

TEST_F(CurrencyTest, BalancesSurviveARestartAndTimePassesMeanwhileButNeverBackwards) {
    const CurrencyMap balances{{Soft, 5}, {Hard, 77}, {Xp, 40}, {EnergyConsumableSmall, 2}, {BoosterHints, 3}};
    for (const auto& [type, amount] : balances) {
        SetBalance(type, amount);
    }
    SetBalance(Energy, 0);
    Shared<ITimeService>().SetDeltaTimer("analysis", 600);
    const LocalTime leftAt = Engine::Get<Clock>().Now();
    // Flushing before the quit puts the profile on disk, where the next run finds it in the same
    // data folder. Each absence counts from leftAt, not from the previous return.
    const auto comeBackAfter = [&](std::chrono::hours absence) {
        Shared<ISaveBuffer>().Flush();
        game->Quit();
        Play(leftAt + absence);
        game->Wait(1);
    };

    comeBackAfter(std::chrono::days(-30));
    EXPECT_EQ(Balance(Energy), 0);
    EXPECT_FALSE(Player().GetTimer("analysis")->Completed);

    // One hour is past the timer's 600 seconds and has to be enough to fill the energy from 0.
    comeBackAfter(std::chrono::hours(1));
    EXPECT_EQ(Balance(Energy), Config().EnergyTotal);
    EXPECT_TRUE(Player().GetTimer("analysis")->Completed);
    for (const auto& [type, amount] : balances) {
        EXPECT_EQ(Balance(type), amount) << EnumName(type);
    }
}

TEST_F(CurrencyTest, AStoreTransactionIsPaidOrExplainedAndGivesControlBack) {
    SetBalance(Hard, 15);
    SetBalance(Soft, 0);
    // Both flights are registered before the wallet decides, so a refused purchase also has to
    // release them.
    const auto buyCoins = [] {
        auto& flights = Shared<CurrencyAnimationService>();
        flights.RegisterForTransaction(10, Hard, TransactionType::Debit, {});
        flights.RegisterForTransaction(500, Soft, TransactionType::Credit, {});
        Shared<CurrencyTransactionSignal>().Dispatch(std::make_shared<RewardData>(RewardData({{Soft, 500}})),
                                                     std::make_shared<PriceData>(PriceData({{Hard, 10}})));
    };

    buyCoins();
    game->Aim("LandingMenu/**/Play");
    // Only 5 bucks are left of 15, too few for the price of 10. The balances must stay at 5 and
    // 500, and saving must be on again.
    buyCoins();
    DismissShortage("bucks");

    EXPECT_EQ(std::pair(Balance(Hard), Balance(Soft)), std::pair(5, 500));
    game->Aim("LandingMenu/**/Play");
    EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
}

TEST_F(CurrencyTest, OnlyATimerThatStaysInTheProfileCompletes) {
    auto& timers = Shared<ITimeService>();
    std::vector<std::string> completed;
    Shared<TimerCompletedSignal>().Add(this, [&](const std::string& id) { completed.push_back(id); });
    for (const char* id : {"kept", "removed", "collected", "forced"}) {
        EXPECT_TRUE(timers.SetDeltaTimer(id, 60));
    }
    // A name already in use is refused and keeps its 60 seconds.
    EXPECT_FALSE(timers.SetDeltaTimer("kept", 1));
    // With false an unfinished timer cannot be collected; with true, as below, it can.
    EXPECT_FALSE(timers.CollectTimer("kept", false));
    // Held from before the removal, so that its state can still be read once the profile has let
    // it go.
    const auto collected = timers.GetTimer("collected");

    EXPECT_TRUE(timers.RemoveTimer("removed"));
    EXPECT_TRUE(timers.CollectTimer("collected", true));
    EXPECT_TRUE(timers.ForceTimerCompletion("forced"));
    // The second call finds the timer completed already and must not signal again.
    EXPECT_FALSE(timers.ForceTimerCompletion("forced"));
    game->SkipTime(60);

    // The forced timer signalled at once, the kept one only when its 60 seconds had passed.
    EXPECT_THAT(completed, ElementsAre("forced", "kept"));
    EXPECT_FALSE(collected->Completed);
    Shared<CollectTimerSignal>().Dispatch("kept");
    EXPECT_EQ(timers.GetTimer("kept"), nullptr);

    // A profile that has been replaced takes its timers with it.
    EXPECT_TRUE(timers.SetDeltaTimer("left behind", 60));
    const auto leftBehind = timers.GetTimer("left behind");
    Shared<PlayerModel>().Reset();
    game->SkipTime(60);
    EXPECT_FALSE(leftBehind->Completed);
    EXPECT_THAT(completed, ElementsAre("forced", "kept"));
}

TEST_F(CurrencyTest, VideoViewsAreForgottenAtMidnight) {
    RunCommands<UpdateMopubAdsTimerCommand>();
    Player().IncrementAdViewCount("energy");
    // The completion of some other timer must leave the count alone.
    Shared<TimerCompletedSignal>().Dispatch("another");
    EXPECT_EQ(Player().GetAdViewCount("energy"), 1);

    // A whole day passes midnight whatever the hour at which the test starts.
    game->SkipTime(TimeUtils::kSecondsInADay);

    EXPECT_EQ(Player().GetAdViewCount("energy"), 0);
    EXPECT_EQ(Player().GetTimer("mopubAdsTimer")->Timestamp, TimeUtils::GetTodaysMidnightEpochTime());
}

TEST_F(CurrencyTest, ALongAbsenceReloadsTheLandingMenuWhenThereIsABackend) {
    BuildInfo::UpdateData(R"({"client.vendric.app.BackendCommunicationEnabled": true})");
    int reloads = 0;
    Shared<ReloadLandingMenuSignal>().Add(this, [&] { ++reloads; });
    // Time has to pass between pausing and resuming to count as an absence.
    const auto stayAway = [&](int seconds) {
        game->SetPaused(true);
        game->SkipTime(seconds);
        game->SetPaused(false);
    };

    stayAway(Config().ApplicationPauseTimeout / 2);
    EXPECT_EQ(reloads, 0);
    // Exactly the timeout is already long enough. The timer that measured the pause must be gone
    // after the return.
    stayAway(Config().ApplicationPauseTimeout);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Player().GetTimer("Pause"), nullptr);
}

}  // namespace
}  // namespace tarnwick
