/*
 * Feeds the analytics providers and services through direct calls and signals, and compares what
 * comes out at recording senders, often as exact JSON text. SetUp gives each of the two providers
 * its own recorder, which gathers calls until a test clears it; loops that expect a single call
 * clear it on each row. Other tests follow the same signals into the counters of the open case and
 * the player's profile. The last test runs no command: it binds the common chains to a binder of
 * its own and reads their order.
 */
#include <gmock/gmock.h>

#include "analytics/economy_analytics.h"
#include "analytics/providers/kit_containers.h"
#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_gui.h"
#include "analytics/providers/swrve_provider.h"
#include "analytics/screen_analytics.h"
#include "app/common/common_bindings.h"
#include "backend/backend_signals.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model.h"
#include "case/model/evidence_models.h"
#include "case/model/game_model.h"
#include "case/model/story_models.h"
#include "content/case_downloads.h"
#include "di/command_binder.h"
#include "economy/economy_test.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/age_gate_model.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/saved/currency_stack.h"
#include "sagamap/sagamap_signals.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "signals/onboarding_signals.h"
#include "social/achievements/achievement_commands.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Keeps every call that a provider hands on.
class RecordingSender : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { calls.push_back(call); }

    // Returns copies in the order sent, so a result stays as it was while later calls are
    // recorded. The name is that of the call, such as game_action; which action it was stands in
    // the payload.
    std::vector<AnalyticsCall> Named(const std::string& name) const {
        std::vector<AnalyticsCall> found;
        std::ranges::copy_if(calls, std::back_inserter(found), [&](const auto& call) { return call.name == name; });
        return found;
    }

    std::vector<AnalyticsCall> calls;
};

class AnalyticsTest : public EconomyTest {
protected:
    // The recorders already exist as member initializers by now. Recording begins here, after the
    // base set-up has run.
    void SetUp() override {
        EconomyTest::SetUp();
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    }

    // The fixture keeps its own share of each recorder, so a test can read or clear the calls
    // after the provider has been given it.
    std::shared_ptr<RecordingSender> swrve = std::make_shared<RecordingSender>();
    std::shared_ptr<RecordingSender> kvx = std::make_shared<RecordingSender>();
};

// Two kinds of payload are told apart. A game action drops a null member, so neither type nor
// player_id shows up when null, while an empty string is a value and stays as "type":"". Step
// timing and player info write "player_id":null instead. Once the id is set, it appears at the end
// of the game action.
TEST_F(AnalyticsTest, SkipNullMapsLeaveOutWhatIsNullAndTheOthersKeepIt) {
    auto& provider = Shared<KVXAnalyticsServiceProvider>();
    // Starts without an id, so the first three calls show how each payload treats the missing
    // player_id.
    Shared<SwrveInfoModel>().SwrveID.reset();
    provider.LogGameAction("ctx", "act", "", nullptr, 3, "ignored");
    provider.LogStepTiming("ctx", 4, 12, "scene");
    provider.LogPlayerInfo(1, 2, 3, 4);
    Shared<SwrveInfoModel>().SwrveID = "id-7";
    provider.LogGameAction("ctx", "act", nullptr, nullptr, 3, "ignored");

    ASSERT_EQ(kvx->calls.size(), 4U);
    // Dump gives the whole text, so the order of the members is checked along with their values.
    // The last argument, "ignored", must not turn up in it.
    EXPECT_EQ(kvx->calls[0].payload.Dump(), R"({"context":"ctx","action":"act","type":"","level":3})");
    EXPECT_EQ(kvx->calls[1].payload.Dump(),
              R"({"context":"ctx","location":"level_4","elapsed_time":12,"result":"scene","player_id":null})");
    EXPECT_EQ(kvx->calls[2].payload.Dump(),
              R"({"player_id":null,"soft_currency":{"silver":1,"gold":2},"hard_currency":{"gems":3},"score":4})");
    EXPECT_EQ(kvx->calls[3].payload.Dump(), R"({"context":"ctx","action":"act","level":3,"player_id":"id-7"})");
}

TEST_F(AnalyticsTest, ACurrencyActionNegatesWhatIsUsedAndCountsUnitsUnlessBought) {
    // The signal only reports and moves no money: after a use of 30 the payload still gives the
    // balance as 70, not 40. The balance therefore has to be set before the dispatch.
    SetBalance(Soft, 70);
    SetBalance(Hard, 9);
    Shared<AnalyticsKVXInAppCurrencySignal>().Dispatch({Soft, 30, CurrencyAcquisitionType::Use, "booster"});
    Shared<AnalyticsKVXInAppCurrencySignal>().Dispatch({Hard, 50, CurrencyAcquisitionType::Buy, "bucks_pack_2"});

    const auto actions = kvx->Named("in_app_currency_action");
    ASSERT_EQ(actions.size(), 2U);
    // A reference into the local vector; taken from a temporary result of Named(), it would dangle
    // after this statement.
    const Json::Object& used = actions[0].payload.Members();
    EXPECT_EQ(used.at("amount").AsInt(), -30);
    // For a use, the item is the currency itself and the count its units, here 30 coins. The
    // purchase below names the pack instead and counts 1, although its amount is 50.
    EXPECT_EQ(used.at("item").Dump(), R"({"item_id":"coins","item_count":30})");
    EXPECT_EQ(used.at("balance").AsInt(), 70);
    EXPECT_EQ(used.at("currency").AsString(), "coins");
    EXPECT_EQ(actions[1].payload.Members().at("item").Dump(), R"({"item_id":"bucks_pack_2","item_count":1})");
    EXPECT_EQ(actions[1].payload.Members().at("amount").AsInt(), 50);
}

TEST_F(AnalyticsTest, SceneAndChapterContextsPadTheCaseAndNameFreePlay) {
    struct Case {
        int caseNumber;
        std::string chapter;
        int scene;
        int stars;
        std::string expected;
    };
    // The case number is padded to three digits and never cut: 7 gives case007, 1234 stays
    // case1234. The star number is written as it is up to 5; at 6 the ending becomes
    // star_freeplay.
    for (const Case& row : std::vector<Case>{
             {7, "chapter1", 2, 3, "case007_chapter1_scene2_star3"},
             {7, "chapter1", 2, 5, "case007_chapter1_scene2_star5"},
             {7, "chapter1", 2, 6, "case007_chapter1_scene2_star_freeplay"},
             {1234, "chapter2", 1, 1, "case1234_chapter2_scene1_star1"},
         }) {
        EXPECT_EQ(KVXAnalyticsServiceProvider::GetSceneContext(row.caseNumber, row.chapter, row.scene, row.stars),
                  row.expected);
    }
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterContext(4, "chapter2"), "case004_chapter2");

    // The flag alone names the chapter additional_investigation. Once its progression stands at 1,
    // the chapter is called freeplay although the flag is still set, so the progression is looked
    // at first.
    const auto chapterVO = std::make_shared<ChapterVO>();
    chapterVO->IsAdditionalInvestigation = true;
    const auto chapter = std::make_shared<ChapterModel>(chapterVO);
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterString(chapter.get()), "additional_investigation");
    chapter->ChapterProgression.SetValue(1);
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterContext(
                  12, KVXAnalyticsServiceProvider::GetChapterString(chapter.get())),
              "case012_freeplay");
    // A missing chapter gives an empty string, so callers may pass null.
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterString(nullptr), "");
}

TEST_F(AnalyticsTest, ADeepLinkOfOurSchemeSendsItsEventAtTheEndOfTheFrame) {
    auto& provider = Shared<SwrveAnalyticsServiceProvider>();
    // Just two of these links yield an event. The second shows that a malformed pair, a=1=2, does
    // not keep the later event=gift from being found. Another scheme, an empty event value and
    // text that is no link are passed over without an error.
    for (const std::string link : {"swrve://open?event=promo", "swrve://open?a=1=2&event=gift",
                                   "https://x.test/?event=no", "swrve://open?event=", "not a link"}) {
        provider.HandleDeeplink(link);
    }
    // When a link repeats the event key, the values are joined with a comma into one event,
    // push,twice, not sent as two. The next call carries a number in place of the link and is
    // ignored.
    provider.OnOpenedFromPushNotification({{"deeplink", "swrve://app?event=push&event=twice"}});
    provider.OnOpenedFromPushNotification({{"deeplink", 5}});
    // Events wait until the frame ends. If this check came after Step(), it could not tell a
    // delayed send from an immediate one.
    EXPECT_THAT(swrve->calls, IsEmpty());
    game->Step();
    std::vector<std::string> names;
    for (const AnalyticsCall& call : swrve->calls) {
        names.push_back(call.operation + ":" + call.name);
    }
    EXPECT_THAT(names, ElementsAre("CustomEvent:promo", "CustomEvent:gift", "CustomEvent:push,twice"));
}

// A saved counter may be at the top of its range; play must not wrap it to a large negative number.
TEST_F(AnalyticsTest, EveryCounterThatPlayAddsToStopsAtTheTopOfItsRange) {
    // Going past this value would overflow a signed int, which is undefined behaviour in C++, so
    // the sum has to be limited before it is stored.
    constexpr int kTop = std::numeric_limits<int>::max();
    const auto model = OpenCase();
    // The row for shortages needs a selected scene and a cost above the balance: 100 energy less
    // the 1 spent leaves 99, which is below 1000, so the shortage is counted.
    model->CurrentlySelectedCrimeScene =
        std::make_shared<CrimeSceneModel>(std::make_shared<CrimeSceneVO>(), CaseComponentModelFactory());
    Shared<GameModel>().DefaultCrimeSceneCost = std::make_shared<CostVO>(Energy, 1000);
    // Dispatches the signal without touching the wallet: a negative amount is a spend, a positive
    // one a gain. The arguments are captured by value because the closure runs long after this
    // call has returned.
    const auto change = [](CurrencyType type, int amount) {
        return [type, amount] { Shared<CurrencySpentSignal>().Dispatch(type, amount); };
    };
    // The reward signal also queues a popup. Cancelling the queue keeps one row's popup from
    // staying around for the next.
    const auto reward = [](CurrencyType type) {
        return [type] {
            Shared<NewRewardPopupSignal>().Dispatch(
                std::make_shared<RewardData>(std::vector<TransactionItemVO>{{type, 3}}));
            Shared<IPopupManager>().CancelQueue();
        };
    };
    // The rows below hold references into this model and the player's properties, so both must
    // stay alive and in place until the loop ends.
    ICaseModel& counters = *model;
    PlayerProfileProperties& player = Player();
    // Pairs a counter with the play that adds to it; the key serves as the label in a failure
    // message.
    struct Case {
        const char* key;
        int& counter;
        std::function<void()> grow;
    };
    // One signal can feed several counters, so some rows share the same play: spending small
    // energy packs adds both to ConsumablesSmallUsed and to EnergyPacksUsed, and spending coins
    // adds both to the case and to the profile. The timer's entry is referenced before it is
    // written, so the map must not move it when it is updated.
    const std::vector<Case> cases = {
        {"SCU", counters.SoftCurrencyUsed, change(Soft, -3)},
        {"HCU", counters.HardCurrencyUsed, change(Hard, -3)},
        {"NRJU", counters.EnergyUsed, change(Energy, -3)},
        {"NRJR", counters.EnergyReceived, change(Energy, 3)},
        {"ConSU", counters.ConsumablesSmallUsed, change(EnergyConsumableSmall, -3)},
        {"ConMU", counters.ConsumablesMediumUsed, change(EnergyConsumableMedium, -3)},
        {"ConLU", counters.ConsumablesLargeUsed, change(EnergyConsumableLarge, -3)},
        {"NRJUs", counters.EnergyPacksUsed, change(EnergyConsumableSmall, -3)},
        {"NRJCo", counters.EnergyPacksCollected, change(EnergyConsumableLarge, 3)},
        {"BHU", counters.BoosterHintUsed, change(BoosterHints, -3)},
        {"HCUST.skip_analysis_timer", counters.HardCurrencyUsedToSkipForTimer["skip_analysis_timer"],
         [] { Wallet().SetSkipCurrencyForCase(3, "skip_analysis_timer"); }},
        {"HCE", counters.HardCurrencyEarned, reward(Hard)},
        {"NRJEa", counters.EnergyPacksEarned, reward(EnergyConsumableSmall)},
        {"NEEC", counters.NotEnoughEnergyCounter, [] { Wallet().Spend(Energy, 1, false); }},
        {"cS", player.CoinsSpent, change(Soft, -3)},
        {"nOHU", player.NumberOfHintsUsed, [] { Shared<AchievementPickHintSignal>().Dispatch(); }},
        {"cSd", player.CaseSolved, [] { Shared<AchievementSolveCaseSignal>().Dispatch(); }},
        {"cC", player.CaseCompleted, [] { Shared<AchievementCompleteCaseSignal>().Dispatch(); }},
        {"bP", player.BoostersPurchased, [this] { WaitFor(RunCommands<AchievementBoosterCommand>()); }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.key);
        // Set afresh for each row, so that no row depends on the energy an earlier one has left; a
        // spend needs some to take from.
        SetBalance(Energy, 100);
        // The counter is filled first and the play follows, so any further addition meets the
        // limit at once.
        one.counter = kTop;
        one.grow();
        EXPECT_EQ(one.counter, kTop);
    }
}

TEST_F(AnalyticsTest, ARewardCountsOnlyItsBucksAsEarnedInTheCase) {
    const auto model = OpenCase();
    // Coins and bucks come in one reward to show that the case adds up the 5 bucks and leaves out
    // the 100 coins.
    Shared<NewRewardPopupSignal>().Dispatch(
        std::make_shared<RewardData>(std::vector<TransactionItemVO>{{Soft, 100}, {Hard, 5}}));
    EXPECT_EQ(model->HardCurrencyEarned, 5);
    const auto actions = kvx->Named("in_app_currency_action");
    // A reward with two items makes two currency actions, in the order of the items, each with a
    // type that names its currency.
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_EQ(actions[0].payload.Members().at("type").AsString(), "coins_bonus");
    EXPECT_EQ(actions[1].payload.Members().at("type").AsString(), "bucks_bonus");
}

TEST_F(AnalyticsTest, AnEconomyMovementNamesItsPackAndItsDirectionForBothProviders) {
    OpenCase();
    auto& economy = Shared<IAnalyticsEconomyService>();
    // Turns off the map's events, so the movements are reported against the open case, as case_1
    // in the payloads below.
    economy.SetSagaMapEvents(false);
    // Read from the player and not written out, because the level is part of the member names and
    // of the context.
    const std::string level = std::to_string(Shared<PlayerModel>().Properties().CurrentLevel);
    // Builds one movement whose reward holds a single item in the same currency, so that the two
    // cannot disagree.
    const auto movement = [](CurrencyType currency, TransactionType transaction, ConsumableAcquisitionType acquisition,
                             int amount) {
        return AnalyticsEconomyData{currency, transaction, acquisition,
                                    std::make_shared<RewardData>(std::vector<TransactionItemVO>{{currency, amount}})};
    };
    struct Row {
        AnalyticsEconomyData data;
        std::string event;
        std::string payload;
        std::string action;
    };
    // The first row, a credit of 300 coins, is matched to a pack and gives COIN_PACK_PURSE_earned.
    // The second, a debit of 7, has no pack name, so the event is just _used, and both the case
    // entry and the message are absent. The third names its energy pack without an ending for the
    // direction. The action text follows the direction alone: it reads earned_energy for coins as
    // well.
    for (const Row& row : std::vector<Row>{
             {movement(Soft, TransactionType::Credit, ConsumableAcquisitionType::Purchase, 300),
              "Economy.COIN_PACK_PURSE_earned", R"({"case_1":"Purchase","player_level_)" + level + R"(":"Purchase"})",
              R"({"player_id":null,"context":"case_1_level_)" + level +
                  R"(","action":"earned_energy","type":"COIN_PACK_PURSE_earned","message":"purchase"})"},
             {movement(Soft, TransactionType::Debit, ConsumableAcquisitionType::Gift, 7), "Economy._used",
              R"({"player_level_)" + level + R"(":"Gift"})",
              R"({"player_id":null,"context":"case_1_level_)" + level + R"(","action":"used_energy","type":"_used"})"},
             {movement(EnergyConsumableMedium, TransactionType::Credit, ConsumableAcquisitionType::Gift, 1),
              "Economy.Energy_Pack_Medium", R"({"case_1":"Gift","player_level_)" + level + R"(":"Gift"})",
              R"({"player_id":null,"context":"case_1_level_)" + level +
                  R"(","action":"earned_energy","type":"Energy_Pack_Medium","message":"gift"})"},
         }) {
        // Both recorders are emptied before each movement, since the checks expect exactly one
        // call and read it at index 0.
        swrve->calls.clear();
        kvx->calls.clear();
        economy.TrackEvent(row.data);
        ASSERT_EQ(swrve->calls.size(), 1U) << row.event;
        EXPECT_EQ(swrve->calls[0].name, row.event);
        EXPECT_EQ(swrve->calls[0].payload.Dump(), row.payload);
        ASSERT_EQ(kvx->calls.size(), 1U) << row.event;
        EXPECT_EQ(kvx->calls[0].payload.Dump(), row.action);
    }

    // Energy itself has no event of its own; only the game action goes out.
    swrve->calls.clear();
    // The same debit would give an event for coins, so the empty recorder shows that the currency
    // makes the difference.
    economy.TrackEvent(movement(Energy, TransactionType::Debit, ConsumableAcquisitionType::Gift, 5));
    EXPECT_THAT(swrve->calls, IsEmpty());
}

TEST_F(AnalyticsTest, ThePlayersAttributesTellTheSoundTheAgeAndTheSocialLink) {
    struct Row {
        bool music;
        bool effects;
        int age;
        std::string soundOff;
        std::string over13;
        std::string ageText;
    };
    // sound_off is True only when music and effects are both off, so one of them left on gives
    // False. The age limit includes 13: at 12 the text is under13 and over13 is False, while at 13
    // the number itself is sent and over13 is True.
    for (const Row& row : std::vector<Row>{
             {false, true, 12, "False", "False", "under13"},
             {false, false, 13, "True", "True", "13"},
             {true, false, 40, "False", "True", "40"},
         }) {
        Shared<IAudioSettingsService>().SetMusicEnabled(row.music);
        Shared<IAudioSettingsService>().SetSFXEnabled(row.effects);
        Shared<AgeGateModel>().SaveAgeGateData(row.age);
        // Changing the settings above may itself send something; clearing here leaves only what
        // the update signal causes.
        swrve->calls.clear();
        Shared<AnalyticsUserUpdateSignal>().Dispatch();
        ASSERT_EQ(swrve->calls.size(), 1U);
        const Json::Object& attributes = swrve->calls[0].payload.Members();
        // The flags travel as the strings True and False, not as JSON booleans, hence AsString.
        EXPECT_EQ(attributes.at("sound_off").AsString(), row.soundOff) << row.age;
        EXPECT_EQ(attributes.at("over13").AsString(), row.over13) << row.age;
        EXPECT_EQ(attributes.at("age").AsString(), row.ageText) << row.age;
        EXPECT_EQ(attributes.at("facebook_connected").AsString(), "False");
        // The key ends in a space. The lookup is exact, so trimming it would break the match.
        EXPECT_TRUE(attributes.contains("balance_xp_hamburger "));
    }

    // With just this id, user_info carries it under the domain SWRVE. As soon as a Facebook id is
    // there too, that one is sent alone under the domain fb, although the first id is still set.
    Shared<SwrveInfoModel>().SwrveID = "id-7";
    Shared<AnalyticsUserInfoKVXSignal>().Dispatch();
    Shared<PlayerModel>().FacebookUserId = "fb-1";
    Shared<AnalyticsUserInfoKVXSignal>().Dispatch();
    const auto infos = kvx->Named("user_info");
    ASSERT_EQ(infos.size(), 2U);
    EXPECT_EQ(infos[0].payload.Dump(), R"({"user_id":"id-7","user_id_domain":"SWRVE"})");
    EXPECT_EQ(infos[1].payload.Dump(), R"({"facebook_id":"fb-1","user_id_domain":"fb"})");
}

TEST_F(AnalyticsTest, TheStarTargetIsReportedOnlyOnceTheCaseHoldsAllItsStars) {
    const auto model = OpenCase();
    model->VO().MaxStars = 45;
    // Counts afresh over the whole recording at each call, so the expected numbers are running
    // totals: 0 after the dispatch at 44 stars, 1 after the one at 45.
    const auto reached = [&] {
        return std::ranges::count_if(kvx->Named("game_action"), [](const AnalyticsCall& call) {
            return call.payload.Members().at("action").AsString() == "45_stars_reached";
        });
    };
    // One short of the 45 that the case can hold: the signal is dispatched but nothing may be
    // reported.
    model->StarsAccumulated = 44;
    Shared<AnalyticsTargetStarsReachedSignal>().Dispatch();
    EXPECT_EQ(reached(), 0);
    model->StarsAccumulated = 45;
    Shared<AnalyticsTargetStarsReachedSignal>().Dispatch();
    EXPECT_EQ(reached(), 1);
}

TEST_F(AnalyticsTest, AQuitOrAnEnergySpendAwayFromAGameReportsNothing) {
    // A scene is selected here, but no game is being played in it, and the quit must go by the
    // game and not by the selection.
    const auto model = OpenCase();
    model->CurrentlySelectedCrimeScene =
        std::make_shared<CrimeSceneModel>(std::make_shared<CrimeSceneVO>(), CaseComponentModelFactory());
    Shared<AnalyticsQuitAppCrimeSceneSignal>().Dispatch();
    // Without a selected scene there is no cost to fall short of, so even a spend that takes the
    // energy from 1 to 0 is no shortage. The checks come last and cover both the quit and the
    // spend.
    model->CurrentlySelectedCrimeScene.reset();
    SetBalance(Energy, 1);
    Wallet().Spend(Energy, 1, false);
    EXPECT_THAT(kvx->Named("game_action"), IsEmpty());
    EXPECT_EQ(model->NotEnoughEnergyCounter, 0);
}

TEST_F(AnalyticsTest, AnEnergySpendBelowTheSceneCostIsAShortageOfTheCase) {
    const auto model = OpenCase();
    model->CurrentlySelectedCrimeScene =
        std::make_shared<CrimeSceneModel>(std::make_shared<CrimeSceneVO>(), CaseComponentModelFactory());
    const int cost = 10;
    Shared<GameModel>().DefaultCrimeSceneCost = std::make_shared<CostVO>(Energy, cost);
    const auto shortages = [&] {
        return std::ranges::count_if(kvx->Named("game_action"), [](const AnalyticsCall& call) {
            return call.payload.Members().at("action").AsString() == "out_of_energy";
        });
    };
    // The balance left after the spend is compared with the cost of 10. Spending 2 of 12 leaves
    // exactly 10, which still pays for a scene, so nothing is reported. Spending 1 more leaves 9
    // and counts as one shortage, both in the report and in the case.
    SetBalance(Energy, cost + 2);
    Wallet().Spend(Energy, 2, false);
    EXPECT_EQ(shortages(), 0);
    EXPECT_EQ(model->NotEnoughEnergyCounter, 0);
    Wallet().Spend(Energy, 1, false);
    EXPECT_EQ(shortages(), 1);
    EXPECT_EQ(model->NotEnoughEnergyCounter, 1);
    // A gain must not start the check again: the total stays at 1.
    Wallet().Collect(Energy, 1, false);
    EXPECT_EQ(shortages(), 1);
}

TEST_F(AnalyticsTest, TheKitsHangFromTheCommonRootAndTheDebugWindowFollowsTheDebugger) {
    const auto& kvxContainer = Shared<KVXAnalyticsServiceProvider>().Container();
    const auto& swrveContainer = Shared<SwrveAnalyticsServiceProvider>().Container();
    ASSERT_TRUE(kvxContainer);
    ASSERT_TRUE(swrveContainer);
    // Both hang from the common context's root, which carries provider A's container itself.
    EXPECT_EQ(kvxContainer->Node().Parent(), swrveContainer->Object());
    EXPECT_EQ(FindComponents<KVXContainerView>(Inactive::Include).size(), 1U);

    // Inactive objects are included, so the window is found whether or not it is active at this
    // point. It starts hidden, and the signal's value sets its state directly, which is why false
    // hides it again.
    const Ref<SwrveGuiView> gui = FindComponent<SwrveGuiView>(Inactive::Include);
    ASSERT_TRUE(gui);
    EXPECT_FALSE(gui->Show());
    Shared<ShowSwrveGuiSignal>().Dispatch(true);
    EXPECT_TRUE(gui->Show());
    Shared<ShowSwrveGuiSignal>().Dispatch(false);
    EXPECT_FALSE(gui->Show());
}

TEST_F(AnalyticsTest, ADownloadIsTimedOnTheGamesCalendarAndAQuitReportsTheOneUnderWay) {
    // The test calls methods of the concrete service, not of the interface. A cast to a reference
    // throws std::bad_cast if another class is bound, which fails the test at once.
    auto& downloads = dynamic_cast<AnalyticsDownloadService&>(Shared<IAnalyticsDownloadService>());
    downloads.OnCaseDownloadStarted(7);
    // Moves the game's clock on instead of waiting. The 2500 ms are reported as 3 whole seconds,
    // so the fraction is not simply cut off.
    Engine::Get<Clock>().Skip(std::chrono::milliseconds(2500));
    downloads.OnCaseDownloadCompleted(7, CaseDownloadStatus::DownloadSucceeded);
    downloads.OnCaseDownloadStarted(12);
    downloads.OnCaseDownloadCompleted(12, CaseDownloadStatus::DownloadFailed);

    const auto reports = [&](const std::string& name) { return swrve->Named(name); };
    ASSERT_EQ(reports("Loading.DLC_Case_7").size(), 1U);
    // The duration appears twice, once under its own name and once under the name of the status,
    // both as strings.
    EXPECT_EQ(reports("Loading.DLC_Case_7")[0].payload.Dump(),
              R"({"duration":"3","status":"DownloadSucceeded","DownloadSucceeded":"3"})");
    ASSERT_EQ(reports("Loading.DLC_Case_12").size(), 1U);
    EXPECT_EQ(reports("Loading.DLC_Case_12")[0].payload.Members().at("status").AsString(), "DownloadFailed");
    // Two downloads have ended by now, but the failed one must not count as complete, so one
    // dlc_complete is expected.
    const auto completions = kvx->Named("game_action");
    EXPECT_EQ(std::ranges::count_if(
                  completions,
                  [](const auto& call) { return call.payload.Members().at("action").AsString() == "dlc_complete"; }),
              1);

    // Left unfinished on purpose: quitting has to close it with the status DownloadAborted.
    downloads.OnCaseDownloadStarted(3);
    Shared<ApplicationQuitSignal>().Dispatch();
    ASSERT_EQ(reports("Loading.DLC_Case_3").size(), 1U);
    EXPECT_EQ(reports("Loading.DLC_Case_3")[0].payload.Members().at("status").AsString(), "DownloadAborted");
}

TEST_F(AnalyticsTest, TheCommonChainsRunTheAnalyticsInTheirPlaces) {
    // The injector is empty, which is enough because the chains are only bound and listed here,
    // never run.
    const auto binder = std::make_shared<CommandBinder>(std::make_shared<Injector>());
    BindStartupChains(*binder);
    BindLandingChains(*binder);
    BindRequestChains(*binder);

    // The whole chain in its order. The user info is sent after the profile has been initialized
    // and before the first-play and landing-play steps; the player info follows those two.
    std::vector<std::string> landingPlay = {"EnableGlobalInputBlockingCommand",
                                            "TransitionOutCommand",
                                            "InitializePlayerProfileCommand",
                                            "UpdateMopubAdsTimerCommand",
                                            "PopulateGameModelCommand",
                                            "HandleSaveVersion",
                                            "LoadTransactionsCommand",
                                            "ReloadCaseModelProgressionCommand",
                                            "ReportSavedAchievementsCommand",
                                            "AdjustPlayerLevelCommand",
                                            "AchievementLevelCommand",
                                            "EnableSaveBufferCommand",
                                            "RequestSaveCommand",
                                            "LoadEconomyBarCommand",
                                            "HideEconomyBarAndWaitCommand",
                                            "AnalyticsUserInfoKVXCommand",
                                            "FirstPlayCommand",
                                            "LandingPlayCommand",
                                            "AnalyticsKVXPlayerInfoCommand",
                                            "EnableAutoSaveWithBackendCommand"};
#if TARNWICK_DEBUGGER
    // The debugging builds apply the tutorial's cheats before Play goes on.
    landingPlay.insert(std::find(landingPlay.begin(), landingPlay.end(), "LandingPlayCommand"),
                       "ProcessOnboardingCheatsCommand");
#endif
    EXPECT_THAT(binder->ChainOf<LandingPlaySignal>()->CommandNames(), ElementsAreArray(landingPlay));
    // The report sits inside the pair that blocks and frees the input, after the transaction
    // itself.
    EXPECT_THAT(binder->ChainOf<CurrencyTransactionSignal>()->CommandNames(),
                ElementsAre("EnableGlobalInputBlockingCommand", "CurrencyTransactionCommand",
                            "AnalyticsCurrencyTransactionCommand", "DisableGlobalInputBlockingCommand"));
    EXPECT_THAT(binder->ChainOf<NewRewardPopupSignal>()->CommandNames(),
                ElementsAre("NewRewardPopupCommand", "AnalyticsRewardCommand"));
    // The play-pressed step comes once the tutorial has loaded, before its case opens.
    EXPECT_THAT(
        binder->ChainOf<LaunchOnboardingSignal>()->CommandNames(),
        ElementsAre("UnloadLandingMenuAssetsCommand", "LoadOnboardingConfigCommand", "PreloadOnboardingAssetCommand",
                    "LoadOnboardingCommand", "AnalyticsOnboardingPlayPressedCommand", "LaunchOnboardingCommand"));
    EXPECT_THAT(binder->ChainOf<CurrencySpentSignal>()->CommandNames(),
                ElementsAre("TrackCaseCurrencyTransactionCommand", "AchievementCurrencyCommand"));
    EXPECT_THAT(binder->ChainOf<AnalyticsOnboardingPlayCase2Signal>()->CommandNames(),
                ElementsAre("AnalyticsOnboardingPlayCase2Command", "AnalyticsOnboardingLoadCase2Command"));
    const auto sync = binder->ChainOf<SynchronizationCompletedSignal>()->CommandNames();
    // Guards begin() + 7 below. The slice takes the fourth to the seventh command, where the
    // analytics service is initialized two steps ahead of the Kochava command that follows the
    // common views.
    ASSERT_GE(sync.size(), 7U);
    EXPECT_THAT(std::vector(sync.begin() + 3, sync.begin() + 7),
                ElementsAre("LoadLoadingScreenCommand", "InitializeAnalyticsServiceCommand", "LoadCommonViewsCommand",
                            "InitializeKochavaForSwrveCommand"));
    const auto reload = binder->ChainOf<ReloadSagaMapSignal>()->CommandNames();
    // Looks for these four commands as an unbroken run, wherever it stands in the chain. When
    // there is none, search returns an empty range at the end, so a start other than end() means
    // it was found.
    EXPECT_NE(std::ranges::search(
                  reload, std::vector<std::string_view>{"AdjustPlayerLevelCommand", "AchievementLevelCommand",
                                                        "AnalyticsUserInfoKVXCommand", "EnableSaveBufferCommand"})
                  .begin(),
              reload.end());
}

}  // namespace
}  // namespace tarnwick
