/*
 * Runs the game's economy from outside, by dispatching signals and tapping scene paths, and checks
 * the stores, popups, balances, analytics and purchase ledger that follow. StoreTest covers the
 * coins, energy and bucks stores as a desktop has them. PurchaseTest provides an app store before
 * the game starts and opens the bucks store over it, and WithdrawnProductTest changes that app
 * store before the same set-up. Most tests wait for a scene object to come or go before they read
 * any state, because stores and popups take time to open and close.
 */
#include "analytics/providers/kvx_provider.h"
#include "driver/object_query.h"
#include "economy/economy_test.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/purchase/in_app_confirm_popup.h"
#include "economy/purchase/purchase_popups.h"
#include "economy/purchase/purchase_signals.h"
#include "economy/store/store_signals.h"
#include "engine/platform/network.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "support/price_form.h"
#include "support/selling_purchasing.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Stands for the rest of the screen: while a popup or a transition blocks input this button cannot
// be aimed at, so a test can probe for free input without tapping anything.
constexpr const char* kSettingsButton = "EconomyBar/**/Settings";

class StoreTest : public EconomyTest {
protected:
    // Tests that do not call this run offline, and asking for bucks then ends in the "No
    // Connection" popup.
    static void GoOnline() { Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork); }

    /// Whether the player can tap again within so many seconds; the coins that a purchase sends flying take two.
    bool IsInputFree(double seconds = 1) { return game->TryAim(kSettingsButton, seconds).has_value(); }

    // Takes the name of the store's scene object, such as "Coins", not the id of its back button
    // listener, which is "SoftCurrencyStore". It returns once the store is gone, so that the next
    // request does not fall into the closing transition.
    void Close(const std::string& store) {
        game->Tap("Stores/" + store + "/Close");
        game->WaitGone("Stores/" + store);
    }

    // Gives an empty string when nothing listens, so a check that the id differs from a store's
    // also passes when there is no listener.
    static std::string ActiveBackButtonListener() {
        const auto info = Shared<IBackButtonPressedService>().ActiveListenerInfo();
        return info ? info->Id : "";
    }
};

TEST_F(StoreTest, AShortageOpensTheStoreThatSellsTheCurrency) {
    Shared<MissingCurrencySignal>().Dispatch(Soft);
    game->WaitFor("Stores/Coins/**/CoinPack*");
    Close("Coins");

    Shared<MissingCurrencySignal>().Dispatch(Energy);
    game->WaitFor("Stores/Energy/**/Consumable*");
    Close("Energy");

    // Offline, the bucks store stays shut, and input is free once the player has read why.
    Shared<MissingCurrencySignal>().Dispatch(Hard);
    game->ExpectText("GenericPopup", "No Connection");
    // An empty result means that the button could not be reached within the half second, here
    // because the popup is still up.
    EXPECT_EQ(game->TryAim(kSettingsButton, 0.5), std::nullopt);
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    game->WaitGone("Stores/Bucks");

    // Online, a desktop has no app store to sell from.
    GoOnline();
    Shared<MissingCurrencySignal>().Dispatch(Hard);
    game->ExpectText("Stores/Bucks/**/Error", "The bank is shut today");
    // The error stands in place of the products, so there is nothing to tap for a purchase.
    EXPECT_EQ(game->TryAim("Stores/Bucks/**/BucksProduct*", 0.1), std::nullopt);
    Close("Bucks");
    EXPECT_TRUE(IsInputFree());
}

TEST_F(StoreTest, TheBucksCountersPlusIsHiddenAndWhereItShowsChecksTheConnectionBeforeTheBucksStore) {
    constexpr const char* kPlus = "EconomyBar/**/Bucks/Counter/Store";
    std::vector<ActivationType> opened;
    Shared<AnalyticsUIStoreOpenSignal>().Add(this, [&](CurrencyType currency, ActivationType activation) {
        // The signal also carries the currency, so only openings of the bucks store are counted.
        if (currency == Hard) {
            opened.push_back(activation);
        }
    });

    // The flights layer hides the plus and switches it off, and the results screen's hand-back leaves it so.
    Shared<SetEconomyBarCurrencyViewButtonsInteractivitySignal>().Dispatch(Hard, true);
    // The signal asked for an interactive button, yet the plus cannot be aimed at. FindObjects
    // still returns it, which lets the test reach the hidden button.
    EXPECT_EQ(game->TryAim(kPlus, 0.5), std::nullopt);
    const std::vector<Ref<SceneObject>> plus = FindObjects(kPlus);
    ASSERT_EQ(plus.size(), 1U);
    const Ref<Button> button = plus.front()->GetComponent<Button>();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->Enabled());

    // Shown again, the plus asks for the bucks store as a shortage does.
    plus.front()->Child(0)->SetActive(true);
    button->SetEnabled(true);
    game->Tap(kPlus);
    game->ExpectText("GenericPopup", "No Connection");
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    // The connection is checked before anything opens: offline there is neither a store object nor
    // a report of an opening.
    EXPECT_THAT(FindObjects("Stores/Bucks"), IsEmpty());
    EXPECT_THAT(opened, IsEmpty());

    GoOnline();
    game->Tap(kPlus);
    game->WaitFor("Stores/Bucks/**/Error");
    // One entry in all, from the online tap; the earlier offline tap added none.
    EXPECT_THAT(opened, ElementsAre(ActivationType::Manual));
    Close("Bucks");
}

TEST_F(StoreTest, RequestsDuringATransitionAreIgnoredAndOneBackPressCloses) {
    std::vector<StoreType> closed;
    Shared<StoreClosedSignal>().Add(this, [&](StoreType type) { closed.push_back(type); });

    Shared<OpenStoreSignal>().Dispatch(StoreType::SoftCurrency);
    // The coins store is still opening here, so this close and the request for energy after it are
    // dropped rather than queued.
    Shared<CloseStoreSignal>().Dispatch();
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    // Gives a close that was wrongly kept the time to show itself before the list is checked.
    game->Wait(1);
    EXPECT_THAT(closed, IsEmpty());
    game->WaitFor("Stores/Coins");
    EXPECT_EQ(ActiveBackButtonListener(), "SoftCurrencyStore");

    // With the coins store fully open, a request for another store replaces it without a separate
    // close.
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->WaitFor("Stores/Energy");
    game->WaitGone("Stores/Coins");
    game->Wait(1);

    game->Back();
    game->WaitGone("Stores/Energy");
    // Only the store shut by the back press reports its closing; the coins store that energy
    // replaced is not in the list.
    EXPECT_THAT(closed, ElementsAre(StoreType::Energy));
    // Some other part of the game may listen by now, or nothing at all, so the check is just that
    // neither store's listener is left behind.
    EXPECT_NE(ActiveBackButtonListener(), "SoftCurrencyStore");
    EXPECT_NE(ActiveBackButtonListener(), "EnergyStore");
}

TEST_F(StoreTest, AStoreAskedForWhileAnotherShutsOpensOnceItHasGone) {
    std::vector<StoreType> closed;
    Shared<StoreClosedSignal>().Add(this, [&](StoreType type) { closed.push_back(type); });
    Shared<OpenStoreSignal>().Dispatch(StoreType::SoftCurrency);
    // Aiming at the close button waits until the store can be used. A close sent during the
    // opening would be ignored, as the test above shows.
    game->Aim("Stores/Coins/Close");

    // The saga map stops its touch services at the request, and starts them again only when a store closes.
    Shared<CloseStoreSignal>().Dispatch();
    // Sent while the coins store is shutting, this request is kept and carried out afterwards,
    // unlike one sent while a store opens.
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->WaitGone("Stores/Coins");
    game->Aim("Stores/Energy/Close");
    EXPECT_EQ(ActiveBackButtonListener(), "EnergyStore");

    game->Back();
    game->WaitGone("Stores/Energy");
    // Both stores report here, in the order in which they shut, because the first was closed by a
    // request of its own and not replaced.
    EXPECT_THAT(closed, ElementsAre(StoreType::SoftCurrency, StoreType::Energy));
}

TEST_F(StoreTest, PacksAndFoodChangeTheBalancesTheyShow) {
    // Five bucks are exactly the price of the first coin pack, so the purchase below takes the
    // balance from 5 to 0.
    SetBalance(Hard, 5);
    SetBalance(EnergyConsumableSmall, 2);
    std::vector<AnalyticsCurrencyData> reports;
    Shared<AnalyticsKVXInAppCurrencySignal>().Add(this,
                                                  [&](const AnalyticsCurrencyData& data) { reports.push_back(data); });

    // The last bucks buy the pack all the same, and the purchase is reported though too little is left for another.
    // The store shows the bucks that it spends, and says of each pack that costs more that there are too few.
    constexpr const char* kShortageNotes = "Stores/Coins/**/CoinPack(Clone)/**/Short";
    Shared<OpenStoreSignal>().Dispatch(StoreType::SoftCurrency);
    game->ExpectText("Stores/Coins/**/Wallet", "5");
    game->ExpectText(kShortageNotes, "Not enough bucks");
    // Four packs are on show and 5 bucks pay for one of them, which leaves three notes. At 0 bucks
    // all four carry one.
    EXPECT_EQ(FindObjects(kShortageNotes).size(), 3U);
    game->Aim("Stores/Coins/**/CoinPack(Clone)/**/Buy");
    ExpectPriceForm("Stores/Coins/**/CoinPack(Clone)/**/Buy/Icon@1", "Stores/Coins/**/CoinPack(Clone)/**/Buy/Label@1");
    game->Tap("Stores/Coins/**/CoinPack(Clone)/**/Buy");
    // Three seconds, since the coins that fly after a purchase hold input for about two.
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(std::pair(Balance(Hard), Balance(Soft)), std::pair(0, 800));
    // One purchase makes two reports, first the bucks used and then the coins bought.
    EXPECT_THAT(reports, ElementsAre(Field(&AnalyticsCurrencyData::acquisitionType, CurrencyAcquisitionType::Use),
                                     Field(&AnalyticsCurrencyData::acquisitionType, CurrencyAcquisitionType::Buy)));
    EXPECT_EQ(game->TryAim("Stores/Coins/**/CoinPack(Clone)/**/Buy", 0.1), std::nullopt);
    game->ExpectText("Stores/Coins/**/Wallet", "0");
    EXPECT_EQ(FindObjects(kShortageNotes).size(), 4U);
    // Bucks from elsewhere lift the notes while the store is open.
    SetBalance(Hard, 60);
    game->ExpectText("Stores/Coins/**/Wallet", "60");
    // No pack costs more than 60 bucks, so every note goes, without the store being opened again.
    EXPECT_THAT(FindObjects(kShortageNotes), IsEmpty());
    Close("Coins");

    // Read just before use, so that the check is on the gain: one consumable adds 10 energy and
    // its count falls from 2 to 1, which the badge repeats.
    const int energy = Balance(Energy);
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->Tap("Stores/Energy/**/Consumable(Clone)/**/Use");
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(std::pair(Balance(Energy), Balance(EnergyConsumableSmall)), std::pair(energy + 10, 1));
    game->ExpectText("Stores/Energy/**/Consumable(Clone)/**/Badge", "1");
    ExpectPriceForm("Stores/Energy/**/EnergyPack(Clone)/**/Buy/Icon@1",
                    "Stores/Energy/**/EnergyPack(Clone)/**/Buy/Label@1");
}

/// Counts the money actions reported to the publisher's analytics.
class MoneyActions : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { count += call.name == "money_action" ? 1 : 0; }

    int count = 0;
};

/// The bucks store over an app store that sells.
class PurchaseTest : public StoreTest {
protected:
    // Starts the game itself, because the app store has to be provided before StartGame runs. The
    // lambda holds its own share of the store. The connection comes before the request for the
    // bucks store, which offline would end in a popup, and the last line waits until products are
    // listed.
    void SetUp() override {
        Play({}, [store = store] {
            Engine::Provide<Purchasing>(store);
            StartGame();
        });
        Shared<KVXAnalyticsServiceProvider>().SetSender(moneyActions);
        GoOnline();
        // The later balances build on these 20 bucks: 70 after the first product, which gives 50,
        // and 140 after the second, which gives 120.
        SetBalance(Hard, 20);
        Shared<CheckForIAPsSignal>().Dispatch(ActivationType::Manual);
        game->WaitFor("Stores/Bucks/**/BucksProduct*");
    }

    // Returns straight after the tap, so each test waits for the outcome that it expects.
    void BuyFirstProduct() { game->Tap("Stores/Bucks/**/BucksProduct(Clone)/**/Buy"); }

    static InAppPurchaseTransactionModel& Ledger() { return Shared<InAppPurchaseTransactionModel>(); }

    // Made by its initialiser, before SetUp runs, so a derived fixture can change what the app
    // store sells before the game starts.
    std::shared_ptr<SellingPurchasing> store = std::make_shared<SellingPurchasing>();
    std::shared_ptr<MoneyActions> moneyActions = std::make_shared<MoneyActions>();
};

TEST_F(PurchaseTest, AProductIsGrantedOnceForEachTransaction) {
    game->ExpectText("Stores/Bucks/**/BucksProduct(Clone)/**/Buy", "$0.99");
    BuyFirstProduct();
    EXPECT_TRUE(IsInputFree(3));
    ASSERT_EQ(store->sold.size(), 1U);
    EXPECT_EQ(Balance(Hard), 70);
    // A purchase that has been granted stands in the ledger as completed and no longer as pending.
    // The completed id is what a repeated delivery is checked against.
    EXPECT_TRUE(Ledger().IsTransactionCompleted("transaction-1"));
    EXPECT_THAT(Ledger().GetTransactionPending(), IsEmpty());
    EXPECT_EQ(moneyActions->count, 1);

    // The app store may hand a purchase over again, as after a restore.
    PurchaseReceiptRecord again;
    // The id of the sale just made. The ledger already has it as completed, so handing it over
    // again must grant nothing.
    again.TransactionId = "transaction-1";
    again.ProductId = "tarnwick.bucks_1";
    std::vector<int> granted;
    Shared<InAppRewardSucceededSignal>().Add(this, [&](int bucks) { granted.push_back(bucks); });
    Shared<InAppRewardSignal>().Dispatch(InAppPurchasePendings{{again}});
    // The success signal still fires for a repeated transaction, with a reward of 0, so whoever
    // waits for an answer gets one.
    EXPECT_THAT(granted, ElementsAre(0));
    EXPECT_EQ(Balance(Hard), 70);
    EXPECT_EQ(moneyActions->count, 1);
    EXPECT_TRUE(IsInputFree());
}

// The price goes missing after the store has listed the product, so the purchase can still be
// made. The bucks are granted, from 20 to 70, but no money action is reported without a price.
TEST_F(PurchaseTest, AProductWithoutAPriceIsStillGranted) {
    store->unquoted.insert("tarnwick.bucks_1");
    BuyFirstProduct();
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(Balance(Hard), 70);
    EXPECT_TRUE(Ledger().IsTransactionCompleted("transaction-1"));
    EXPECT_EQ(moneyActions->count, 0);
}

TEST_F(PurchaseTest, AFailedPurchaseSaysSoAndLeavesInputFree) {
    store->refuseNextPurchase = true;
    BuyFirstProduct();
    game->ExpectText("GenericPopup", "Purchase failed");
    // The popup's own button has to be reachable: input blocked for the length of the purchase
    // must be free again by now.
    EXPECT_TRUE(game->TryAim("GenericPopup/**/text=OK", 1).has_value());
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    EXPECT_EQ(Balance(Hard), 20);
    // A refused purchase leaves nothing pending, so a later restore finds nothing of it to grant.
    EXPECT_THAT(Ledger().GetTransactionPending(), IsEmpty());
}

/// The bucks store over an app store that has stopped selling the first product.
class WithdrawnProductTest : public PurchaseTest {
protected:
    void SetUp() override {
        // Has to come before the base set-up, which starts the game and lists the products. Done
        // afterwards it would give the case of AProductWithoutAPriceIsStillGranted instead.
        store->unquoted.insert("tarnwick.bucks_1");
        PurchaseTest::SetUp();
    }
};

TEST_F(WithdrawnProductTest, AProductThatTheAppStoreNoLongerSellsIsNotOnSale) {
    BuyFirstProduct();
    game->ExpectText("GenericPopup", "Not on sale");
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    // No sale is recorded and the balance stays at 20: the product is turned down before any money
    // changes hands.
    EXPECT_THAT(store->sold, IsEmpty());
    EXPECT_EQ(Balance(Hard), 20);
}

TEST_F(PurchaseTest, ARestoreGrantsWhatIsPendingAndSaysHowMuch) {
    PurchaseReceiptRecord pending;
    pending.TransactionId = "transaction-9";
    pending.ProductId = "tarnwick.bucks_2";
    // Put straight into the ledger, as a purchase that was begun and not yet granted.
    EXPECT_TRUE(Ledger().AddPendingTransaction(pending));

    Shared<RequestRestoreInAppPurchasesSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Purchases restored");
    game->ExpectText("GenericPopup", "120 bucks");
    // The 20 bucks of the set-up and 120 for the pending product. The popup names the amount
    // restored, not the new balance.
    EXPECT_EQ(Balance(Hard), 140);
    EXPECT_TRUE(Ledger().IsTransactionCompleted("transaction-9"));
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree(3));

    // The second request is refused. The transaction restored above is completed by now, so the
    // balance stays at 140.
    store->refuseRestore = true;
    Shared<RequestRestoreInAppPurchasesSignal>().Dispatch();
    game->ExpectText("GenericPopup", "Nothing restored");
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    EXPECT_EQ(Balance(Hard), 140);
}

TEST_F(StoreTest, TheWelcomeBackAfterARestoreIsQueuedOnceAndClosesOnlyByContinue) {
    // The command runs twice in one sequence, and a single popup must come of it.
    WaitFor(RunCommands<AddRestorePopupCommand, AddRestorePopupCommand>());
    game->ExpectText("GenericPopup", "Welcome, Detective!");
    EXPECT_EQ(game->TryAim("GenericPopup/**/Close", 0.5), std::nullopt);
    // A tap near the corner of the screen, away from the button. The half second after it would
    // let a popup that closes on such taps disappear, and the tap on Continue would then fail.
    game->TapAt({20, 20});
    game->Wait(0.5);
    game->Tap("GenericPopup/**/text=Continue");
    game->WaitGone("GenericPopup");
    // A second popup in the queue would follow once the first had gone, so the test watches for
    // another second.
    EXPECT_EQ(game->TryAim("GenericPopup/**/text=Continue", 1), std::nullopt);
}

/// What the popups' context binds for the confirmation popup.
class ConfirmContext : public BaseContext {
public:
    using BaseContext::BaseContext;

private:
    // Keeps the bindings of the base context and adds the one pair under test, the popup's view
    // and its mediator.
    void MapBindings() override {
        BaseContext::MapBindings();
        Mediations().Bind<InAppConfirmView, InAppConfirmMediator>();
    }
};

TEST_F(StoreTest, TheConfirmationPopupWordsItsNoButtonAndClosesFromItsRoot) {
    const auto root = SceneObject::Create("Confirm");
    // The context stands on the root before the view is instantiated below it, so the view comes
    // up inside that context.
    root->AddComponent<ContextViewOf<ConfirmContext>>();
    Instantiate(Template::Parse(R"({"use": "ui/screen", "children": [{"name": "Popup", "children": [
        {"name": "View", "InAppConfirmView": {"closeButton": "@Close", "NoButton": "@No"},
         "children": [{"name": "Close", "use": "ui/button_close"}, {"name": "No", "rect": {"pos": [0, -200], "size": [400, 80]},
                       "Text": {"style": "button"}}]}]}]})"),
                root);
    // The template gives this button a text style but no words, so "Cancel" has to come from the
    // code behind the view.
    game->ExpectText("Confirm/**/No", "Cancel");

    Ref<SceneObject> closed;
    Shared<ClosePopupWithGameObjectSignal>().Add(this, [&](const Ref<SceneObject>& popup) { closed = popup; });
    // Shown without the popup manager, which therefore knows nothing of it.
    game->Logs().Allow("Try to close a null popup");
    game->Tap("Confirm/**/Close");
    // The signal carries the object named Popup, not its child View, which holds the component.
    // The popup can still be found afterwards, as no manager took it away.
    EXPECT_EQ(closed, game->WaitFor("Confirm/**/Popup"));
    root->Destroy();
}

}  // namespace
}  // namespace tarnwick
