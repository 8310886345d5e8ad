/*
 * Runs the economy bar inside the started game and compares what the screen shows with what the
 * profile holds. Flight tests announce a transaction with Register, change the balance by the same
 * amount, and then call ExpectControlBackAfter, which checks that the flights have ended and that
 * saving and touches work again. Other tests drive the counters, icon pools, levels and boosters
 * through their commands and signals. The completions counter links the signal listener to the
 * tests, and ExpectControlBackAfter clears it for the next round.
 */
#include "case/model/case_component_model_factory.h"
#include "case/model/evidence_models.h"
#include "config/game/play_configs.h"
#include "economy/boosters/booster_button.h"
#include "economy/boosters/booster_commands.h"
#include "economy/economy_test.h"
#include "economy/energy/energy_commands.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/flights/flight_pool_commands.h"
#include "economy/levels/leveling.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "investigation/tasks/task_button.h"
#include "profile/saving/save_buffer.h"
#include "signals/minigames_signals.h"
#include "support/price_form.h"

namespace tarnwick {
namespace {

using enum CurrencyType;

constexpr const char* kSettingsButton = "EconomyBar/**/Settings";

class BarTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Shared<CurrencyAnimationCompleteSignal>().Add(this, [this] { ++completions; });
    }

    // Tests call this before they change the balance. Amount, currency and type together name the
    // transaction, as in the id 8XpCredit used below.
    static void Register(int amount, CurrencyType currency, TransactionType type) {
        Shared<CurrencyAnimationService>().RegisterForTransaction(amount, currency, type, {640, 200});
    }

    static int RequirementOf(int level) {
        return LevelingVOExtension::GetXPRequirementsForLevel(*Shared<IGameConfigDatabase>().LevelingConfig, level);
    }

    // Expects exactly this many completions since the last call: the exchange reads the count and
    // sets it back to 0. The wait comes first, so that flights can end and a surplus completion
    // can show up. Aiming at Play proves that touches reach the menu again.
    void ExpectControlBackAfter(int expectedCompletions) {
        game->Wait(2);
        EXPECT_EQ(std::exchange(completions, 0), expectedCompletions);
        EXPECT_TRUE(Shared<ISaveBuffer>().SaveEnabled());
        game->Aim("LandingMenu/**/Play");
    }

    // Belongs to the fixture, not to the game, so it can still be read after the game is gone.
    int completions = 0;
};

TEST_F(BarTest, ASpendFliesWhileInputAndSavingWait) {
    SetBalance(Soft, 100);
    Register(37, Soft, TransactionType::Debit);
    // Matches the registration above in amount, currency and direction. While the flight lasts,
    // the settings button is out of reach and saving is off; afterwards the strip shows 100 - 37 =
    // 63.
    Wallet().Spend(Soft, 37, true);

    game->ExpectText("Container_Soft_0", "-37");
    EXPECT_FALSE(game->TryAim(kSettingsButton, 0.5));
    EXPECT_FALSE(Shared<ISaveBuffer>().SaveEnabled());
    ExpectControlBackAfter(1);
    game->ExpectText("Strip/Coins", "63");
}

TEST_F(BarTest, ChangesDuringARollAddUp) {
    SetBalance(Hard, 100);
    Wallet().Collect(Hard, 30, true);
    game->Step(10);
    // Comes ten steps after the first change. The counter has to end on 100 + 30 - 10 = 120, not
    // on the result of either change alone.
    Wallet().Spend(Hard, 10, true);
    game->Wait(1);
    game->ExpectText("Strip/Bucks", "120");
}

TEST_F(BarTest, TheLargestBalancesShowWholeAndClearOfTheirStoreButtons) {
    for (const auto& [currency, counter] : {std::pair(Soft, "Strip/Coins"), std::pair(Hard, "Strip/Bucks")}) {
        SCOPED_TRACE(counter);
        // The largest int has ten digits, which must fit on one line within the label's width.
        SetBalance(currency, std::numeric_limits<int>::max());
        game->ExpectText(counter, "2147483647");
        const Ref<SceneObject> label = game->WaitFor(std::string(counter) + "/**/Label");
        Text& text = *label->GetComponent<Text>();
        ASSERT_EQ(text.Lines().size(), 1);
        EXPECT_LE(text.Lines().front().width, label->transform.Size().x);
        const Ref<SceneObject> store = game->WaitFor(std::string(counter) + "/**/Store");
        // A store that opens only on a shortage hides its plus.
        if (store->Child(0)->IsActiveInHierarchy()) {
            EXPECT_LE(label->transform.WorldBounds().max.x, store->transform.WorldBounds().min.x);
        }
    }
}

TEST_F(BarTest, EveryRegisteredTransactionEnds) {
    SetBalance(Energy, 2);
    SetBalance(BoosterHints, 1);
    // Among these are zero amounts, and 5 energy out of a balance of 2. Each must still report one
    // completion, or saving and touches would stay held back.
    const std::pair<CurrencyType, int> flightless[] = {{Soft, 0}, {Stars, 0}, {BoosterHints, 1}, {Energy, 5}};
    for (const auto& [currency, amount] : flightless) {
        SCOPED_TRACE(EnumName(currency));
        Register(amount, currency, TransactionType::Debit);
        Wallet().Spend(currency, amount, true);
        ExpectControlBackAfter(1);
    }

    constexpr int kOneTooMany = CurrencyAnimationService::kMaxSimultaneousTransactions + 1;
    // Goes one past the service's limit. The amounts differ so that each transaction has an id of
    // its own, and the surplus one must complete like the rest.
    for (int amount = 1; amount <= kOneTooMany; ++amount) {
        Register(amount, Hard, TransactionType::Credit);
        Wallet().Collect(Hard, amount, true);
    }
    ExpectControlBackAfter(kOneTooMany);

    Register(8, Xp, TransactionType::Credit);
    Shared<TriggerResultsCurrencyAnimationSignal>().Dispatch(8, Xp, TransactionType::Credit);
    game->Step(2);
    // Cancelling reports the completion at once. The check after it waits and still expects 1, so
    // the cancelled flight must not report a second time.
    Shared<CancelCurrencyAnimationSignal>().Dispatch("8XpCredit");
    EXPECT_EQ(completions, 1);
    ExpectControlBackAfter(1);

    Register(9, Soft, TransactionType::Credit);
    Wallet().Collect(Soft, 9, true);
    // Takes the bar away right after the gain. The transaction must complete all the same, and a
    // later request to hide the bar must resolve at once instead of waiting for it.
    RunCommands<UnloadEconomyBarCommand>();
    ExpectControlBackAfter(1);
    EXPECT_TRUE(RunCommands<HideEconomyBarAndWaitCommand>().IsResolved());
}

// What waits for a flight must not run on into the game's teardown, when the bar goes with everything else.
TEST_F(BarTest, AFlightCutShortByTheQuitLetsNothingGoOn) {
    Register(9, Soft, TransactionType::Credit);
    Wallet().Collect(Soft, 9, true);
    game->Step(2);
    game->Quit();
    game.reset();
    EXPECT_EQ(completions, 0);
}

TEST_F(BarTest, TheLatestRequestDecidesWhetherTheBarShows) {
    // The bar is told to hide and then to show in a single run. Opening the settings panel from it
    // at the end proves that the show won and that the bar takes touches.
    WaitFor(RunCommands<HideEconomyBarCommand, ShowEconomyBarAndWaitCommand, ShowEnergyCurrencyViewCommand,
                        HideStarsCurrencyViewCommand>());
    game->WaitGone("Strip/Energy/Counter");
    game->WaitGone("Strip/Stars/Counter");
    game->Tap(kSettingsButton);
    game->WaitFor("Panel/Close");
}

TEST_F(BarTest, LeavingThePreGameScreenBringsItsHiddenCountersBack) {
    Shared<EnterPreGameSignal>().Dispatch();
    RunCommands<HideXpViewCommand, HideHardCurrencyViewCommand>();
    game->WaitGone(kSettingsButton);

    // No show command runs here: the exit signal alone must undo both hides.
    Shared<ExitPreGameSignal>().Dispatch();
    game->WaitFor("Strip/Experience/Counter");
    game->WaitFor("Strip/Bucks/Counter");
}

TEST_F(BarTest, EachCounterCommandShowsOrHidesItsOwnCounterOnly) {
    struct Row {
        const char* counter;
        Promise<> (*hide)();
        Promise<> (*show)();
    };
    const Row rows[] = {
        {"Strip/Coins/Counter", &RunCommands<HideSoftCurrencyViewCommand>, &RunCommands<ShowSoftCurrencyViewCommand>},
        {"Strip/Bucks/Counter", &RunCommands<HideHardCurrencyViewCommand>, &RunCommands<ShowHardCurrencyViewCommand>},
        {"Strip/Experience/Counter", &RunCommands<HideXpViewCommand>, &RunCommands<ShowXpViewCommand>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counter);
        // The promise is already resolved on return, which does not yet mean that the counter has
        // left the screen; hence the separate wait.
        EXPECT_TRUE(row.hide().IsResolved());
        game->WaitGone(row.counter);
        for (const Row& other : rows) {
            // Compares addresses, so both loops must go by reference. A copy would never match,
            // and the test would wait for the counter it has just hidden.
            if (&other != &row) {
                game->WaitFor(other.counter);
            }
        }
        // Shown again before the next row, which expects the other two counters to be there.
        EXPECT_TRUE(row.show().IsResolved());
        game->WaitFor(row.counter);
    }
}

TEST_F(BarTest, EachCurrencyPoolIsMadeFromItsOwnTemplate) {
    const std::pair<PoolType, Promise<> (*)()> pools[] = {
        {PoolType::SoftCurrency, &RunCommands<CreateSoftCurrencyAnimationPoolCommand>},
        {PoolType::HardCurrency, &RunCommands<CreateHardCurrencyAnimationPoolCommand>},
        {PoolType::EnergyCurrency, &RunCommands<CreateEnergyCurrencyAnimationPoolCommand>},
        {PoolType::StarCurrency, &RunCommands<CreateStarCurrencyAnimationPoolCommand>},
    };
    auto& objectPool = Shared<IObjectPool>();
    for (const auto& [type, create] : pools) {
        SCOPED_TRACE(EnumName(type));
        // Drops a pool that may exist from before, so that the one checked below comes from this
        // command.
        objectPool.ReleasePool(type);
        WaitFor(create());
        ASSERT_TRUE(objectPool.HasPool(type));
        const Ref<SceneObject> icon = objectPool.GetPooledObject(type);
        ASSERT_TRUE(icon);
        // The clone's name gives away its template. A pool filled from another currency's template
        // would pass the checks above and fail only here.
        EXPECT_EQ(icon->name, std::string(EnumName(type)) + "(Clone)");
        objectPool.ReturnToPool(type, icon);
    }
}

TEST_F(BarTest, ExperiencePassesLevelsOneAfterAnotherEachWithItsGift) {
    SetBalance(Soft, 0);
    // The second gain comes while the counter still shows next to nothing of the first.
    Wallet().Collect(Xp, RequirementOf(2) - 1, true);
    Wallet().Collect(Xp, 1, true);
    EXPECT_EQ(Player().CurrentLevel, 2);
    game->ExpectText("LevelUp*", "level 2");
    game->Tap("LevelUp*/**/text=Continue");

    // Brings the total to 5 past the requirement of level 4, two levels in one gain. Only level 3
    // is reached at once; level 4 must have followed by the end of the wait below.
    Wallet().Collect(Xp, RequirementOf(4) - RequirementOf(2) + 5, true);
    EXPECT_EQ(Player().CurrentLevel, 3);
    RunCommands<ShowEconomyBarCommand>();
    game->Wait(4);
    // The counter is relative to the current level: 5 points since level 4, out of the distance
    // from level 4 to level 5.
    game->ExpectText("Strip/Experience", fmt::format("5/{}", RequirementOf(5) - RequirementOf(4)));
    game->ExpectText("Strip/Experience", "Level 4");
    // One gift for each of levels 2, 3 and 4, counted from the 0 set at the start.
    EXPECT_EQ(Balance(Soft), 3 * RefillEnergyCommand::kCoins);
}

TEST_F(BarTest, LevelAndExperienceAreBroughtIntoLineWithNothingEarnedLost) {
    const int top = Shared<IGameConfigDatabase>().LevelingConfig->MaxLevel;
    // In turn: one point short of the next level changes nothing; too little experience is raised
    // to what the level requires; enough for level 3 lifts the level by two; the largest int stops
    // at the top level.
    const std::array<int, 4> cases[] = {
        // Level and experience, before and after.
        {2, RequirementOf(3) - 1, 2, RequirementOf(3) - 1},
        {3, 1, 3, RequirementOf(3)},
        {1, RequirementOf(3) + 10, 3, RequirementOf(3) + 10},
        {1, INT_MAX, top, INT_MAX},
    };
    for (const auto& [level, xp, expectedLevel, expectedXp] : cases) {
        Player().CurrentLevel = level;
        // Written straight into the profile, because collecting Xp through the wallet can raise
        // the level by itself.
        Player().Currencies[Xp] = xp;
        SetBalance(Hard, 0);
        RunCommands<AdjustPlayerLevelCommand>();
        // Pays per level gained: from 1 to 3 makes 2 * kBucks, and an unchanged level pays
        // nothing.
        EXPECT_EQ(Balance(Hard), (expectedLevel - level) * RefillEnergyCommand::kBucks);
        EXPECT_EQ(std::pair(Player().CurrentLevel, Balance(Xp)), std::pair(expectedLevel, expectedXp));
    }
    RunCommands<ShowEconomyBarCommand>();
    // Relies on the last row, which leaves the player at the top level.
    game->ExpectText("Strip/Experience", "Top rank");
}

TEST_F(BarTest, ASavedLevelOutOfRangeBecomesTheLevelItsExperienceEarnedAndPaysNothing) {
    const int top = Shared<IGameConfigDatabase>().LevelingConfig->MaxLevel;
    const std::array<int, 3> cases[] = {
        // Saved level and experience, and the level that they make.
        {-5, RequirementOf(3) + 1, 3},       // would pay seven gifts
        {0, 0, 1},                           // would pay one
        {-2147483647, RequirementOf(2), 2},  // would pay without end
        {top + 1, RequirementOf(4), 4},      // would raise the experience
        {INT_MAX, 0, 1},                     // would look past the table of levels
    };
    game->Logs().Expect("out of range");
    for (const auto& [level, xp, expectedLevel] : cases) {
        SCOPED_TRACE(level);
        Player().CurrentLevel = level;
        Player().Currencies[Xp] = xp;
        SetBalance(Soft, 0);
        SetBalance(Hard, 0);
        RunCommands<AdjustPlayerLevelCommand>();
        // Experience stays as saved, whereas a level within range has it raised to fit: top + 1
        // falls back to 4 and keeps RequirementOf(4).
        EXPECT_EQ(std::pair(Player().CurrentLevel, Balance(Xp)), std::pair(expectedLevel, xp));
        EXPECT_EQ(std::pair(Balance(Soft), Balance(Hard)), std::pair(0, 0));
    }
}

TEST_F(BarTest, ASceneCostsItsEnergyAndWaitsOnlyForARegisteredFlight) {
    const auto scene = std::make_shared<CrimeSceneVO>();
    scene->StarsToAttain = 5;
    scene->SetCostVO(std::make_shared<CostVO>(Energy, 8));
    OpenCase()->CurrentlySelectedCrimeScene = std::make_shared<CrimeSceneModel>(scene, CaseComponentModelFactory());
    SetBalance(Energy, 3);

    // No flight is registered, so there is nothing to wait for. The cost of 8 exceeds the 3 in
    // stock, yet the command resolves and energy stops at 0.
    EXPECT_TRUE(RunCommands<ConsumeEnergyCrimeSceneCommand>().IsResolved());
    EXPECT_EQ(Balance(Energy), 0);

    // A registered flight is waited for, except in the tutorial's first scene.
    for (const auto step : {TutorialSteps::HOGSceneIntroduction, TutorialSteps::Completed}) {
        Player().LastCompletedTutorialStep = step;
        SetBalance(Energy, 8);
        Register(8, Energy, TransactionType::Debit);
        const Promise<> done = RunCommands<ConsumeEnergyForCrimeSceneWithoutPartnerSelectorCommand>();
        // In the first scene the promise resolves without waiting for the flight. Past the
        // tutorial it stays pending until the flight has ended, and in both cases that flight must
        // complete once.
        EXPECT_EQ(done.IsPending(), step == TutorialSteps::Completed);
        ExpectControlBackAfter(1);
        EXPECT_TRUE(done.IsResolved());
    }
}

/// What the pre-game screen binds for its boosters.
class BoosterContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<BoosterView, BoosterMediator>();
        Mediations().Bind<ActiveBoosterView, ActiveBoosterMediator>();
        Mediations().Bind<TaskButtonView, TaskButtonMediator>();
        Commands().Bind<ActivateBoosterSignal>().To<ActivateBoosterCommand>();
    }
};

TEST_F(BarTest, ABoosterIsBoughtSwitchedOnAndUsedUp) {
    auto& model = Shared<GameModel>();
    model.BoosterCosts[BoosterType::Hints] = std::make_shared<CostVO>(Soft, 300);
    // Enough for one booster at 300; the 50 left over cannot pay for a second.
    SetBalance(Soft, 350);
    SetBalance(BoosterHints, 0);
    SetBalance(BoosterSlowdown, 2);
    RunCommands<ResetActiveBoostersCommand>();
    const auto root = SceneObject::Create("Boosters");
    Instantiate(Template::Parse(R"({"use": "ui/screen", "Canvas": {"sortingOrder": 100}, "children": [
        {"use": "economy/booster_hints"},
        {"use": "economy/active_booster", "rect": {"pos": [400, 0]}, "ActiveBoosterView": {"BoosterType": "Hints"}}]})"),
                root);
    // The context sits on the root above both views, and its bindings pair them with their
    // mediators.
    root->AddComponent<ContextViewOf<BoosterContext>>();
    game->WaitGone("Boosters/**/Active");
    game->Aim("Boosters/**/Buy");
    ExpectPriceForm("Boosters/**/Buy/Icon", "Boosters/**/Buy/Label");

    game->Tap("Boosters/**/text=300");
    game->WaitFor("Boosters/**/Active");
    ExpectControlBackAfter(1);
    // This purchase fails for want of coins and opens the store. It must leave no flight behind,
    // hence 0 completions, with the stock still 1 and the balance still 50.
    game->Tap("Boosters/**/Buy");
    DismissShortage("coins");
    ExpectControlBackAfter(0);
    game->ExpectText("Boosters/**/Stock", "1");
    EXPECT_EQ(Balance(Soft), 50);

    RunCommands<SpendBoostersCommand>();
    // One of each is used up: hints go from 1 to 0 and slowdown from 2 to 1. Hints stay switched
    // on although none are left.
    EXPECT_EQ(std::pair(Balance(BoosterHints), Balance(BoosterSlowdown)), std::pair(0, 1));
    EXPECT_TRUE(model.BoosterActivationStates.at(BoosterType::Hints));
}

}  // namespace
}  // namespace tarnwick
