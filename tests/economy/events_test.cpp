/*
 * Checks the timed special events, first as plain date arithmetic, then through their models and
 * commands, and last through taps in the running game. The concert tests follow one timer, kept by
 * the time service under the concert's id: starting the event creates it, and running out or
 * collecting removes it. A collection also leaves a date in the player's profile, which holds the
 * event back until the next local day. The starter pack tests swap in a store that sells before
 * the game starts, then watch the purchase flag and a count of store closings.
 */
#include <chrono>

#include "config/game/offer_configs.h"
#include "economy/economy_test.h"
#include "economy/events/lumira_concert_model.h"
#include "economy/events/special_event_commands.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_event_signals.h"
#include "economy/events/special_events_service.h"
#include "economy/events/starter_pack_model.h"
#include "economy/store/store_signals.h"
#include "engine/platform/network.h"
#include "engine/platform/preferences.h"
#include "engine/text/text.h"
#include "frame/time/time_utils.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "support/selling_purchasing.h"

namespace tarnwick {
namespace {

using namespace std::chrono;
using enum SpecialEventType;

/// Local seconds since 1970 of a day in March 2024, the 4th being a Monday.
int LocalEpoch(int dayOfMarch, int hour, int minute = 0) {
    // The reckoning stays in local time from end to end, so the result does not depend on the time
    // zone of the machine. Seconds up to 2024 are about 1.7 billion, which still fits a 32-bit
    // int.
    const auto day = local_days(year(2024) / 3 / dayOfMarch);
    return static_cast<int>(
        duration_cast<seconds>(day + hours(hour) + minutes(minute) - TimeUtils::kLocalEpochStart).count());
}

// The rows tell a calendar day apart from a span of hours. From 01:00 to 22:00 is 21 hours and
// still counts, while from 23:00 to 01:00 is two hours and does not.
TEST(ConcertDayTest, AFindCountsForTheRestOfItsLocalDayOnly) {
    struct Case {
        int found;
        int now;
        bool foundToday;
    };
    const Case cases[] = {
        {LocalEpoch(4, 23), LocalEpoch(4, 23, 30), true},
        {LocalEpoch(4, 1), LocalEpoch(4, 22), true},
        {LocalEpoch(4, 23), LocalEpoch(5, 1), false},    // after midnight, another weekday
        {LocalEpoch(4, 0), LocalEpoch(5, 0), false},     // a whole day later
        {LocalEpoch(4, 10), LocalEpoch(11, 10), false},  // the same weekday, a week later
        {0, LocalEpoch(4, 10), false},                   // never found
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LumiraConcertModel::WasFoundOnDayOf(c.found, c.now), c.foundToday) << c.found << " " << c.now;
    }
}

TEST(ConcertDayTest, TheBandPlaysOnlyOnTheDaysSwitchedOn) {
    // Wednesday is not named here, so the check on the 6th relies on a day being off unless it is
    // switched on. The 10th is the Sunday of the same week, and 00:00 and 23:59 on the 4th mark
    // the two ends of the Monday.
    LumiraConcertVO config{.IsActiveMonday = true, .IsActiveTuesday = false, .IsActiveSunday = true};
    EXPECT_TRUE(LumiraConcertModel::IsCurrentDateValidDay(config, LocalEpoch(4, 0)));
    EXPECT_TRUE(LumiraConcertModel::IsCurrentDateValidDay(config, LocalEpoch(4, 23, 59)));
    EXPECT_FALSE(LumiraConcertModel::IsCurrentDateValidDay(config, LocalEpoch(5, 0)));
    EXPECT_FALSE(LumiraConcertModel::IsCurrentDateValidDay(config, LocalEpoch(6, 12)));
    EXPECT_TRUE(LumiraConcertModel::IsCurrentDateValidDay(config, LocalEpoch(10, 12)));
}

class SpecialEventsTest : public EconomyTest {
protected:
    // Asks the service anew at each call, so a test never keeps a model from before a restart.
    static ISpecialEventModel& Concert() { return *Shared<SpecialEventsService>().GetModelByType(LumiraConcert); }
    static void SetAge(int age) { Engine::Get<Preferences>().SetInt("age", age); }
    // Gives null when no timer is stored under the concert's id. A timer that ran out unheard is
    // still returned, and is complete.
    static std::shared_ptr<TimerModel> ConcertTimer() {
        return Shared<ITimeService>().GetTimer(LumiraConcertModel::kTimerId);
    }
};

TEST_F(SpecialEventsTest, TheServiceHoldsOneModelOfEachEventThatNobodyElseCanMake) {
    SpecialEventsService& service = Shared<SpecialEventsService>();
    const auto concert = service.GetModelByType(LumiraConcert);
    const auto starterPack = service.GetModelByType(StarterPack);
    ASSERT_TRUE(concert && starterPack);
    // A second Init must keep the models it finds. New ones would leave callers that already hold
    // a pointer with a model that the service no longer knows.
    service.Init();
    EXPECT_EQ(service.GetModelByType(LumiraConcert), concert);
    EXPECT_EQ(service.GetModelByType(StarterPack), starterPack);
    EXPECT_EQ(service.GetModelByType(None), nullptr);
    // With no binding for the class itself, nobody can have a second concert model injected beside
    // the service's own.
    EXPECT_FALSE(Injector::CrossContext().IsBound<LumiraConcertModel>());
}

TEST_F(SpecialEventsTest, EachPlaceOfTheCheckAnswersItsOwnEnergyCap) {
    IGameConfigDatabase& configs = Shared<IGameConfigDatabase>();
    // The two settings get different numbers, so a command that reads the wrong one is noticed.
    configs.StarterPackConfig->EnergyRemaining = 7;
    configs.CommonConfig->EnergyCostPerGameMode = 11;
    ValidateSpecialEventsCommand anywhere;
    ValidateSpecialEventsSagaMapCommand map;
    ValidateSpecialEventsMainMenuCommand caseScreen;
    // A cap of -1 is the answer of the check that belongs to no place. The map answers with the
    // pack's remaining energy, and the case screen with the cost of one game.
    const std::pair<ValidateSpecialEventsCommand*, int> cases[] = {{&anywhere, -1}, {&map, 7}, {&caseScreen, 11}};
    for (const auto& [command, cap] : cases) {
        // The commands are made on the stack here and not by the injector, so their dependencies
        // must be filled in before they can read a configuration.
        Injector::CrossContext().InjectInto(*command);
        EXPECT_EQ(command->GetEnergyCap(), cap);
    }
}

TEST_F(SpecialEventsTest, TheConcertIsForPlayersOf13OrOverWhoseProfileAllowsIt) {
    SetAge(12);
    EXPECT_FALSE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
    SetAge(13);
    EXPECT_TRUE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
    EXPECT_FALSE(Concert().IsAvailable(SpecialEventLocation::MainMenu));
    // Withdrawn only after the same age and place were accepted, so that the refusal below can
    // come from nothing but this flag.
    Player().CanAccessSpecialEvent = false;
    EXPECT_FALSE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
}

TEST_F(SpecialEventsTest, ATimerThatRanOutWhileNobodyListenedDoesNotBlockTheNextConcert) {
    SetAge(13);
    // As after a restart: the profile holds the timer, and the model never attached itself to it.
    ASSERT_TRUE(Shared<ITimeService>().SetDeltaTimer(LumiraConcertModel::kTimerId, 60));
    EXPECT_TRUE(Concert().IsStarted());
    // One second more than the 60 of the timer. It is then complete but still stored, so IsStarted
    // has to look at more than whether a timer exists.
    game->SkipTime(61);
    ASSERT_TRUE(ConcertTimer()->IsComplete());
    EXPECT_FALSE(Concert().IsStarted());
    EXPECT_TRUE(Concert().IsAvailable(SpecialEventLocation::SagaMap));

    // Starting has to replace the finished timer. If the old one were kept, the remaining time
    // below would not be the full daily duration.
    Concert().StartEvent();
    EXPECT_TRUE(Concert().IsStarted());
    EXPECT_EQ(Concert().GetRemainingTime(), Shared<IGameConfigDatabase>().LumiraConcertConfig->DailyDuration);
    EXPECT_EQ(Concert().GetDescription(), "ID_LUMIRAFEATURE_CONCERTACTIVE_BODY");

    // A timer that runs out while the model listens is cleared, and the band may be heard again the same day.
    game->SkipTime(Concert().GetRemainingTime() + 1);
    EXPECT_EQ(ConcertTimer(), nullptr);
    // The value -1 means that there is no timer at all, as opposed to one with no time left.
    EXPECT_EQ(Concert().GetRemainingTime(), -1);
    EXPECT_TRUE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
}

// The counterpart of a concert that merely runs out: here the found date is written, and that
// date, not the timer, keeps the event closed for the rest of the day.
TEST_F(SpecialEventsTest, ACollectionEndsTheConcertUntilTheNextDay) {
    SetAge(13);
    Concert().StartEvent();
    Concert().CompleteEvent(true);
    EXPECT_EQ(ConcertTimer(), nullptr);
    EXPECT_EQ(Player().SpecialEventFoundDate, TimeUtils::GetCurrentEpochTime());
    EXPECT_TRUE(Concert().IsCompleted());
    EXPECT_FALSE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
    EXPECT_EQ(Concert().GetTitle(), "ID_LUMIRAFEATURE_COMEBACK_TITLE");
    // A whole day on is the same hour of the next local day, so the found date no longer falls on
    // today, whatever the hour at which the test runs.
    game->SkipTime(TimeUtils::kSecondsInADay);
    EXPECT_FALSE(Concert().IsCompleted());
    EXPECT_TRUE(Concert().IsAvailable(SpecialEventLocation::SagaMap));
}

/// The concert as the player meets it on the map.
class ConcertOnTheMapTest : public GameTest {};

TEST_F(ConcertOnTheMapTest, ATapOnThePlayingBandstandGivesItsEnergyOnce) {
    StartAtLandingMenu();
    Engine::Get<Preferences>().SetInt("age", 13);
    CompleteTutorial();
    game->Tap("LandingMenu/**/Play");
    game->Tap("LumiraConcertPopup*/Panel/Close");
    game->WaitFor("Menu/Concert/Timer");
    ICurrencyService& wallet = Shared<ICurrencyService>();
    // Empties the wallet, so the final balance is exactly what the bandstand gave. A second reward
    // would show as twice the configured amount.
    wallet.Spend(CurrencyType::Energy, wallet.GetCurrencyAmount(CurrencyType::Energy), false);

    // Across the river, and then tapped twice during its fireworks.
    game->Drag({900, 300}, {300, 600}, 0.3, 0.5);
    // The point is looked up once and used for both taps, so the second lands at once, while the
    // fireworks of the first still play.
    const Vec2 bandstand = game->Aim("Bandstand/Button");
    game->TapAt(bandstand);
    game->TapAt(bandstand);
    game->Tap("LumiraConcertPopup*/Panel/Close");
    game->WaitGone("LumiraConcertPopup*");
    EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Energy),
              Shared<IGameConfigDatabase>().LumiraConcertConfig->EnergyReward);
    game->WaitGone("Menu/Concert/Timer");
}

TEST_F(ConcertOnTheMapTest, AConcertThatRunsOutOnTheMapLeavesItsButtonToStartTheNext) {
    StartAtLandingMenu();
    Engine::Get<Preferences>().SetInt("age", 13);
    CompleteTutorial();
    game->Tap("LandingMenu/**/Play");
    game->Tap("LumiraConcertPopup*/Panel/Close");
    game->WaitGone("LumiraConcertPopup*");
    // The time shows as soon as the plate does, not a second later.
    EXPECT_NE(game->WaitFor("Menu/Concert/Timer/Label")->GetComponent<Text>()->GetText(), "");
    // The labels fit a concert of about an hour. Ten minutes off leave just under 50 minutes, as a
    // few seconds have gone by already, and the plate reads 49m.
    game->SkipTime(600);
    game->ExpectText("Menu/Concert/Timer", "49m");

    // Ten minutes have passed already, so skipping a full duration surely takes the timer past its
    // end.
    game->SkipTime(Shared<IGameConfigDatabase>().LumiraConcertConfig->DailyDuration);
    game->WaitGone("Menu/Concert/Timer");
    game->Tap("Menu/Concert");
    game->ExpectText("LumiraConcertPopup*/Panel/Title", "Concert on the Green");
    game->Tap("LumiraConcertPopup*/Panel/Close");
    game->WaitGone("LumiraConcertPopup*");
    // A plate that reads 59m belongs to a new timer, not to a remainder of the first concert.
    game->ExpectText("Menu/Concert/Timer", "59m");
}

/// The starter pack bought from an app store that sells, on a device that the network reaches.
class StarterPackTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        Start([this] {
            // The store has to be provided before the game starts, so that the game finds this one
            // when it looks for a way to sell.
            Engine::Provide<Purchasing>(store);
            StartGame();
        });
        WaitForLandingMenu();
        CompleteTutorial();
        game->Tap("LandingMenu/**/Play");
        // Waits until the map shows an unlocked case, so that the popups are opened over a map
        // that is ready.
        game->Aim("Nodes/**/Unlocked");
        // Counting begins after the start, so closings on the way to the map are not in the
        // number.
        Shared<CloseStoreSignal>().Add(this, [this] { ++storeClosings; });
    }

    // Sends the popup's signal directly, so the tests do not depend on the conditions under which
    // the map would offer the pack by itself.
    void OpenPopup() {
        Shared<StarterPackPopupSignal>().Dispatch();
        game->WaitFor("StarterPackPopup");
    }

    static ISpecialEventModel& Pack() { return *Shared<SpecialEventsService>().GetModelByType(StarterPack); }
    static bool Bought() { return Shared<PlayerModel>().Properties().HasPurchasedStarterPack; }

    // Shared with the game, so a test can still change how the store behaves after the start, as
    // with refuseNextPurchase. It exists before SetUp runs, which hands it over.
    std::shared_ptr<SellingPurchasing> store = std::make_shared<SellingPurchasing>();
    int storeClosings = 0;
};

TEST_F(StarterPackTest, ThePopupShowsTheBundleWithItsRebateAndItsOldPrice) {
    OpenPopup();
    // The three texts agree with each other: 0.99 is half of 1.98, hence 50%. The old price is
    // shown without a currency sign.
    game->ExpectText("StarterPackPopup/**/Sticker", "50%");
    game->ExpectText("StarterPackPopup/**/Price/Buy", "$0.99");
    game->ExpectText("StarterPackPopup/**/Price/Old", "1.98");
    EXPECT_EQ(game->WaitFor("StarterPackPopup/**/Items")->ChildCount(), 5);  // three lines and two separators
}

TEST_F(StarterPackTest, ThePopupClosesByItsButtonOrATapBesideIt) {
    OpenPopup();
    game->Tap("StarterPackPopup/Panel/Close");
    game->WaitGone("StarterPackPopup");
    OpenPopup();
    game->Wait(1);  // a tap beside a popup that is still coming in is ignored
    game->TapAt({150, 400});
    game->WaitGone("StarterPackPopup");
    EXPECT_FALSE(Bought());
}

TEST_F(StarterPackTest, AFailedPurchaseLeavesThePackOnOfferWhateverTheBalancesDoLater) {
    OpenPopup();
    // Holds for one purchase, and so must be set before the tap on the price.
    store->refuseNextPurchase = true;
    game->Tap("StarterPackPopup/**/Price/Buy");
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    ICurrencyService& wallet = Shared<ICurrencyService>();
    // Each currency of the pack, as a crime scene or a store might pay it.
    for (const CurrencyType currency : {CurrencyType::Hard, CurrencyType::Soft, CurrencyType::EnergyConsumableLarge}) {
        wallet.Collect(currency, 5, false);
    }
    // One frame lets anything that listens to the balances react before the checks. The pack must
    // not be taken for sold because its currencies arrived from elsewhere.
    game->Step();
    EXPECT_FALSE(Bought());
    EXPECT_EQ(storeClosings, 0);
    EXPECT_TRUE(game->WaitFor("StarterPackPopup"));
}

TEST_F(StarterPackTest, ASoldPackIsGrantedOnceAndClosesTheStoreAndThePopup) {
    // A purchase is saved to the backend too, which these tests go without.
    game->Logs().Allow("backend communication is disabled");
    // Taken before the purchase. The check below asks only for more than this, so it does not
    // depend on how many bucks the pack is set to hold.
    const int bucks = Shared<ICurrencyService>().GetCurrencyAmount(CurrencyType::Hard);
    OpenPopup();
    game->Tap("StarterPackPopup/**/Price/Buy");
    game->WaitGone("StarterPackPopup");
    EXPECT_TRUE(Bought());
    // Exactly one closing shows that the sale was handled once, though the grant, the flag and the
    // popup all follow from it.
    EXPECT_EQ(storeClosings, 1);
    EXPECT_GT(Shared<ICurrencyService>().GetCurrencyAmount(CurrencyType::Hard), bucks);
    EXPECT_TRUE(Pack().IsCompleted());
    EXPECT_FALSE(Pack().IsAvailable(SpecialEventLocation::HardCurrencyStore));
}

TEST_F(StarterPackTest, TheBucksStoreOffersThePackUntilItIsBought) {
    game->Logs().Allow("backend communication is disabled");
    // The store is asked for over the network, so the device has to count as connected before the
    // signal goes out.
    Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork);
    Shared<CheckForIAPsSignal>().Dispatch(ActivationType::Manual);
    game->ExpectText("Stores/Bucks/**/StarterPackBanner/Buy", "$0.99");
    game->ExpectText("Stores/Bucks/**/StarterPackBanner/Sticker", "50%");
    game->Screenshot(GameDriver::BuildFolder() / "screenshots" / "starter_banner.png");

    game->Tap("Stores/Bucks/**/StarterPackBanner/Buy");
    game->WaitGone("Stores/Bucks");
    EXPECT_TRUE(Bought());
    EXPECT_EQ(storeClosings, 1);
    Shared<CheckForIAPsSignal>().Dispatch(ActivationType::Manual);
    // Waits for the ordinary products first. Without this the banner could be missing merely
    // because the store had not been filled yet.
    game->WaitFor("Stores/Bucks/**/BucksProduct*");
    EXPECT_EQ(game->TryAim("Stores/Bucks/**/StarterPackBanner/Buy", 0.1), std::nullopt);
}

}  // namespace
}  // namespace tarnwick
