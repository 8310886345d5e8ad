#include "economy/economy_test.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/purchase/purchase_signals.h"
#include "economy/store/store_signals.h"
#include "engine/platform/network.h"
#include "signals/analytics_signals.h"
#include "support/selling_purchasing.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr const char* kSettingsButton = "EconomyBar/**/Settings";

class StoreTest : public EconomyTest {
protected:
    static void GoOnline() { Engine::Get<Network>().SetReachability(NetworkReachability::LocalAreaNetwork); }

    /// Whether the player can tap again within so many seconds; the coins that a purchase sends flying take two.
    bool IsInputFree(double seconds = 1) { return game->TryAim(kSettingsButton, seconds).has_value(); }

    void Close(const std::string& store) {
        game->Tap("Stores/" + store + "/Close");
        game->WaitGone("Stores/" + store);
    }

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
    EXPECT_EQ(game->TryAim(kSettingsButton, 0.5), std::nullopt);
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    game->WaitGone("Stores/Bucks");

    // Online, a desktop has no app store to sell from.
    GoOnline();
    Shared<MissingCurrencySignal>().Dispatch(Hard);
    game->ExpectText("Stores/Bucks/**/Error", "The bank is shut today");
    EXPECT_EQ(game->TryAim("Stores/Bucks/**/BucksProduct*", 0.1), std::nullopt);
    Close("Bucks");
    EXPECT_TRUE(IsInputFree());
}

TEST_F(StoreTest, RequestsDuringATransitionAreIgnoredAndOneBackPressCloses) {
    std::vector<StoreType> closed;
    Shared<StoreClosedSignal>().Add(this, [&](StoreType type) { closed.push_back(type); });

    Shared<OpenStoreSignal>().Dispatch(StoreType::SoftCurrency);
    Shared<CloseStoreSignal>().Dispatch();
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->Wait(1);
    EXPECT_THAT(closed, IsEmpty());
    game->WaitFor("Stores/Coins");
    EXPECT_EQ(ActiveBackButtonListener(), "SoftCurrencyStore");

    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->WaitFor("Stores/Energy");
    game->WaitGone("Stores/Coins");
    game->Wait(1);

    game->Back();
    game->WaitGone("Stores/Energy");
    EXPECT_THAT(closed, ElementsAre(StoreType::Energy));
    EXPECT_NE(ActiveBackButtonListener(), "SoftCurrencyStore");
    EXPECT_NE(ActiveBackButtonListener(), "EnergyStore");
}

TEST_F(StoreTest, PacksAndFoodChangeTheBalancesTheyShow) {
    SetBalance(Hard, 5);
    SetBalance(EnergyConsumableSmall, 2);
    std::vector<AnalyticsCurrencyData> reports;
    Shared<AnalyticsKVXInAppCurrencySignal>().Add(this,
                                                  [&](const AnalyticsCurrencyData& data) { reports.push_back(data); });

    // The last bucks buy the pack all the same, and the purchase is reported though too little is left for another.
    Shared<OpenStoreSignal>().Dispatch(StoreType::SoftCurrency);
    game->Tap("Stores/Coins/**/CoinPack(Clone)/**/Buy");
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(std::pair(Balance(Hard), Balance(Soft)), std::pair(0, 800));
    EXPECT_THAT(reports, ElementsAre(Field(&AnalyticsCurrencyData::acquisitionType, CurrencyAcquisitionType::Use),
                                     Field(&AnalyticsCurrencyData::acquisitionType, CurrencyAcquisitionType::Buy)));
    EXPECT_EQ(game->TryAim("Stores/Coins/**/CoinPack(Clone)/**/Buy", 0.1), std::nullopt);
    Close("Coins");

    const int energy = Balance(Energy);
    Shared<OpenStoreSignal>().Dispatch(StoreType::Energy);
    game->Tap("Stores/Energy/**/Consumable(Clone)/**/Use");
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(std::pair(Balance(Energy), Balance(EnergyConsumableSmall)), std::pair(energy + 10, 1));
    game->ExpectText("Stores/Energy/**/Consumable(Clone)/**/Badge", "1");
}

/// The bucks store over an app store that sells.
class PurchaseTest : public StoreTest {
protected:
    void SetUp() override {
        Play({}, [store = store] {
            Engine::Provide<Purchasing>(store);
            StartGame();
        });
        GoOnline();
        SetBalance(Hard, 20);
        Shared<CheckForIAPsSignal>().Dispatch(ActivationType::Manual);
        game->WaitFor("Stores/Bucks/**/BucksProduct*");
    }

    void BuyFirstProduct() { game->Tap("Stores/Bucks/**/BucksProduct(Clone)/**/Buy"); }

    static InAppPurchaseTransactionModel& Ledger() { return Shared<InAppPurchaseTransactionModel>(); }

    std::shared_ptr<SellingPurchasing> store = std::make_shared<SellingPurchasing>();
};

TEST_F(PurchaseTest, AProductIsGrantedOnceForEachTransaction) {
    game->ExpectText("Stores/Bucks/**/BucksProduct(Clone)/**/Buy", "$0.99");
    BuyFirstProduct();
    EXPECT_TRUE(IsInputFree(3));
    ASSERT_EQ(store->sold.size(), 1U);
    EXPECT_EQ(Balance(Hard), 70);
    EXPECT_TRUE(Ledger().IsTransactionCompleted("transaction-1"));
    EXPECT_THAT(Ledger().GetTransactionPending(), IsEmpty());

    // The app store may hand a purchase over again, as after a restore.
    PurchaseReceiptRecord again;
    again.TransactionId = "transaction-1";
    again.ProductId = "tarnwick.bucks_1";
    std::vector<int> granted;
    Shared<InAppRewardSucceededSignal>().Add(this, [&](int bucks) { granted.push_back(bucks); });
    Shared<InAppRewardSignal>().Dispatch(InAppPurchasePendings{{again}});
    EXPECT_THAT(granted, ElementsAre(0));
    EXPECT_EQ(Balance(Hard), 70);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(PurchaseTest, AProductWithoutAPriceIsStillGranted) {
    store->unquoted.insert("tarnwick.bucks_1");
    BuyFirstProduct();
    EXPECT_TRUE(IsInputFree(3));
    EXPECT_EQ(Balance(Hard), 70);
    EXPECT_TRUE(Ledger().IsTransactionCompleted("transaction-1"));
}

TEST_F(PurchaseTest, AFailedPurchaseSaysSoAndLeavesInputFree) {
    store->refuseNextPurchase = true;
    BuyFirstProduct();
    game->ExpectText("GenericPopup", "Purchase failed");
    EXPECT_TRUE(game->TryAim("GenericPopup/**/text=OK", 1).has_value());
    game->Tap("GenericPopup/**/text=OK");
    game->WaitGone("GenericPopup");
    EXPECT_TRUE(IsInputFree());
    EXPECT_EQ(Balance(Hard), 20);
    EXPECT_THAT(Ledger().GetTransactionPending(), IsEmpty());
}

}  // namespace
}  // namespace tarnwick
