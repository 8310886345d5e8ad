/*
 * Checks that rewards, gifts, the content gate, video offers and the purchase ledger change the
 * player's state once and at the right moment. Most tests dispatch a signal or run commands,
 * answer the popup that follows, and then compare balances, profile fields and recorded analytics
 * calls. What survives a restart matters throughout: some facts live in the profile, which has to
 * be saved, and others on the device, which outlives a profile. Running commands in the order
 * given is part of several tests, since one prepares the state that the next one shows.
 */
#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "case/case_signals.h"
#include "economy/ads/ads_container.h"
#include "economy/ads/ads_service.h"
#include "economy/ads/mopub_ad_data.h"
#include "economy/economy_test.h"
#include "economy/gate/coming_soon_popup.h"
#include "economy/gate/content_gate_commands.h"
#include "economy/gate/content_gate_model.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/rewards/free_reward_commands.h"
#include "engine/scene/world.h"
#include "frame/time/time_utils.h"
#include "profile/age_gate_model.h"
#include "profile/inventory_model.h"
#include "sagamap/sagamap_signals.h"
#include "ui_kit/audio/audio_settings.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the calls of one analytics provider.
class RecordingSender : public IAnalyticsSender {
public:
    // Name and payload are joined into one text, so an expectation fixes the name, the fields and
    // their order together.
    void Send(const AnalyticsCall& call) override { calls.push_back(call.name + " " + call.payload.Dump()); }

    std::vector<std::string> calls;
};

class RewardsTest : public EconomyTest {
protected:
    // Goes through the same signal as the game's own rewards, so granting is left to the popups
    // and not done here.
    static void Reward(std::vector<TransactionItemVO> lines) {
        Shared<NewRewardPopupSignal>().Dispatch(std::make_shared<RewardData>(std::move(lines)));
    }

    // Waits for the text first. With several popups of the same name in a row, this makes sure
    // that the right one is closed.
    void Dismiss(const std::string& popup, const std::string& text) {
        game->ExpectText(popup, text);
        game->Tap(popup + "/**/text=Continue");
    }
};

TEST_F(RewardsTest, EachLineIsGrantedAsItsPopupClosesAndTheRewardIsPendingMeanwhile) {
    const auto model = OpenCase();
    // Starts from zero so that the balances below are the granted amounts themselves.
    SetBalance(Soft, 0);
    PopupRequest registered;
    // Keeps the latest popup registered for a reward, to see later that it has been replaced by
    // the one still to come.
    Shared<RegisterPopupPayloadForRewardDataSignal>().Add(
        this, [&](const PopupRequest& popup, const std::shared_ptr<RewardData>&) { registered = popup; });

    // Lines with an amount of 0 get no popup, so these four lines show two, x10 and then x5.
    Reward({{Soft, 10}, {Hard, 0}, {EnergyConsumableLarge, 5}, {Xp, 0}});
    Shared<NewMedalPopupSignal>().Dispatch(MedalType::Silver, true);
    // The medal waits in the same queue but is no reward, so one entry is pending. Nothing is
    // granted yet, as the first popup is still open.
    EXPECT_EQ(model->PendingRewardPopups.size(), 1U);
    EXPECT_EQ(Balance(Soft), 0);

    Dismiss("NewRewardUnlocked", "x10");
    // The second popup shows that the first has closed. By then its 10 coins are paid and the 5
    // packs are not.
    game->ExpectText("NewRewardUnlocked", "x5");
    EXPECT_EQ(std::pair(Balance(Soft), model->EnergyPacksEarned), std::pair(10, 0));
    // A restart now would announce only what is still to come.
    EXPECT_EQ(model->PendingRewardPopups.at(0)->AmountOf(Soft), 0);
    // The pending reward shrinks line by line as it is granted. If it stayed whole, a restart at
    // this point would pay the coins a second time.
    EXPECT_EQ(model->PendingRewardPopups.at(0)->AmountOf(EnergyConsumableLarge), 5);
    EXPECT_THAT(registered->Data.Get<GenericPopupModel>().DescriptionText, testing::EndsWith("x5"));
    Dismiss("NewRewardUnlocked", "x5");
    Dismiss("NewMedal", "Silver Medal");
    EXPECT_EQ(model->EnergyPacksEarned, 5);
}

TEST_F(RewardsTest, ADroppedRewardIsGrantedOnlyWhileThereIsAProfile) {
    const auto model = OpenCase();
    Reward({{EnergyConsumableSmall, 1}});
    // Dropping the queue grants what was waiting in it, so a reward is not lost with its popup.
    Shared<IPopupManager>().CancelQueue();
    EXPECT_EQ(model->EnergyPacksEarned, 1);

    Reward({{EnergyConsumableSmall, 1}});
    // The profile goes before the queue does, so there is nobody left to grant to and the count
    // stays at 1.
    Shared<PlayerModel>().Reset();
    Shared<IPopupManager>().CancelQueue();
    EXPECT_EQ(model->EnergyPacksEarned, 1);
}

TEST_F(RewardsTest, UsableFreeRewardsAreAwardedOncePerDevice) {
    // Passes no ids from a profile, so the device's own memory is what keeps a reward from coming
    // back.
    const auto award = [](const std::string& list) {
        std::vector<std::string> ids;
        FreeRewardManager::Instance().LoadFreeRewards(list);
        FreeRewardManager::Instance().AwardFreeRewards({}, [&](const FreeReward& reward) { ids.push_back(reward.ID); });
        // As once the profile that holds them is saved.
        FreeRewardManager::Instance().RememberAwarded(ids);
        return ids;
    };
    // One entry of the six can be used. The others have a comma in the id, a null id, no id, a
    // negative amount, or an id that was already taken by the entry before.
    const std::string list = R"([{"id": "a,b", "coins": 1}, {"id": null}, {"coins": 1}, {"id": "debit", "bucks": -5},
                                 {"id": "gift", "coins": 2}, {"id": "gift", "coins": 3}])";

    game->Logs().Allow("unreadable");
    // A list that cannot be read still leaves the first boot gift. The device then remembers it,
    // so it is missing from the next result.
    EXPECT_THAT(award("[{"), ElementsAre("FIRST_BOOT_FREE_REWARD"));
    EXPECT_THAT(award(list), ElementsAre("gift"));
    // Starts the game again, to show that the device's memory is kept beyond one run.
    Play();
    EXPECT_THAT(award(list), ElementsAre());
}

TEST_F(RewardsTest, TheFirstBootGiftIsLostByNoCrashAndGivenOnlyOnce) {
    // Offers against the ids in the player's own profile, in contrast to an empty list: here it is
    // the saved profile that has to hold the gift back.
    const auto offered = [] {
        std::vector<FreeReward> rewards;
        FreeRewardManager::Instance().AwardFreeRewards(Player().AwardedFreeRewardIds,
                                                       [&](const FreeReward& reward) { rewards.push_back(reward); });
        return rewards;
    };
    const auto accept = [&](bool isSaved) {
        const std::vector<FreeReward> rewards = offered();
        // A failed assertion leaves this lambda and not the test. The size of 1 also proves that a
        // gift whose profile was not saved is offered again.
        ASSERT_EQ(rewards.size(), 1U);
        // The command takes its reward from the injector, so the value has to be bound before the
        // command runs.
        Injector::CrossContext().Bind<FreeReward>().ToValue(rewards.at(0));
        WaitFor(RunCommands<AwardPlayerFreeRewardCommand>());
        // Two frames let the changed profile be saved. Without them the next start reads the older
        // profile, as after a crash.
        if (isSaved) {
            game->Step(2);
        }
        Play();
    };
    const int coins = Balance(Soft);

    accept(false);
    EXPECT_EQ(Balance(Soft), coins) << "the gift was not saved";
    accept(true);
    // One gift of 500 coins, although it was accepted twice, because the first went with the
    // unsaved profile.
    EXPECT_EQ(Balance(Soft), coins + 500);
    EXPECT_THAT(offered(), testing::IsEmpty());

    // Once the device has heard of the saved gift, a new player on it has it no more.
    FreeRewardManager::Instance().RememberAwarded(Player().AwardedFreeRewardIds);
    Play();
    // Stands for a new player on the same device. With the profile's ids gone, the device alone
    // must refuse the gift.
    Player().AwardedFreeRewardIds.clear();
    EXPECT_THAT(offered(), testing::IsEmpty());
}

TEST_F(RewardsTest, AFreeRewardIsGrantedAndShownAndItsSequenceGoesOnOnlyOnceThePopupHasClosed) {
    SetBalance(Hard, 0);
    Injector::CrossContext().Bind<FreeReward>().ToValue(FreeReward{.ID = "gift", .Coins = 500, .Bucks = 200});
    // The second command starts after the first, and the promise covers both. It must stay open
    // while the popup is shown, or whatever follows would run over it.
    const Promise<> done = RunCommands<AwardPlayerFreeRewardCommand, FreeRewardPopupCommand>();

    game->ExpectText("Gift/Coins", "+500");
    EXPECT_TRUE(done.IsPending());
    Dismiss("FreeReward", "+200");
    WaitFor(done);
    EXPECT_EQ(Balance(Hard), 200);
}

TEST_F(RewardsTest, TheGateOpensForItsPriceOrAfterItsWait) {
    Injector::CrossContext().Bind<IContentGateModel>().ToSingleton<ContentGateModel>();
    Injector::CrossContext().BindSingletons<UnlockSagaMapCaseNodeSignal>();
    std::vector<CaseUnlockType> unlocks;
    Shared<UnlockSagaMapCaseNodeSignal>().Add(
        this, [&](const CaseUnlockPayload& unlock) { unlocks.push_back(unlock.CaseUnlockType); });
    // The wait is counted in whole days, which is why the time stamp below is taken in days and
    // not in seconds.
    Config().ContentGateUnlockDays = 3;
    Player().CaseGateLockCaseId = "gated";
    Player().LastContentGateTimeStamp = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    // The timer command has to come first, because the popup shows the remaining days that it
    // works out.
    const auto press = [this](const std::string& expectedText) {
        RunCommands<UpdateContentGateTimerCommand, ShowContentGatePopupCommand>();
        game->ExpectText("ContentGate", expectedText);
        game->Tap("ContentGate/**/Purchase");
        game->WaitGone("ContentGate");
    };

    const auto swrve = std::make_shared<RecordingSender>();
    Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
    // One short of the price of 60. The press leads to the shortage popup, opens nothing, and
    // leaves a note to show the gate again when the store closes.
    SetBalance(Hard, 59);
    press("60");
    DismissShortage("bucks");
    EXPECT_TRUE(Shared<IContentGateModel>().RequireContentGatePopupUponHardCurrencyStoreClose);

    // Enough for one payment, with 1 left over, so a second charge would be noticed.
    SetBalance(Hard, 61);
    game->SkipTime(2 * TimeUtils::kSecondsInADay);
    // Two of the three days have passed, so one is left and the press still pays.
    press("Days to wait: 1");
    game->SkipTime(TimeUtils::kSecondsInADay);
    // Nothing is left to wait, and the same button opens the gate for free. The final balance of 1
    // confirms that.
    press("Open the file");

    EXPECT_THAT(unlocks, ElementsAre(CaseUnlockType::Paid, CaseUnlockType::Waited));
    EXPECT_THAT(swrve->calls, Contains(R"(Case_Speed_up_gated {"currency":"Hard","cost":60,"quantity":1})"));
    // Only the paid opening is reported. Neither the press without enough bucks nor the free
    // opening may send a call of this kind.
    EXPECT_EQ(std::ranges::count_if(swrve->calls, [](const std::string& call) { return call.starts_with("Case_"); }),
              1);
    EXPECT_EQ(Balance(Hard), 1);
    EXPECT_EQ(Player().LastContentGateTimeStamp, 0);
}

TEST_F(RewardsTest, ExpiringTheGateEndsItsWaitAtTheNextRefresh) {
    Injector::CrossContext().Bind<IContentGateModel>().ToSingleton<ContentGateModel>();
    Config().ContentGateUnlockDays = 3;
    Player().LastContentGateTimeStamp = TimeUtils::GetCurrentEpochTime(TimeGranularity::Days);
    RunCommands<UpdateContentGateTimerCommand>();
    EXPECT_EQ(Shared<IContentGateModel>().WaitDays, 3);

    RunCommands<ExpireContentGateWaitTimeCommand>();
    EXPECT_EQ(Player().LastContentGateTimeStamp, 0);
    // Expiring clears the time stamp and leaves the days worked out before. A caller that wants to
    // show the new state has to run the timer command again.
    EXPECT_EQ(Shared<IContentGateModel>().WaitDays, 3);
    RunCommands<UpdateContentGateTimerCommand>();
    EXPECT_EQ(Shared<IContentGateModel>().WaitDays, 0);
}

TEST_F(RewardsTest, NoVideoIsOfferedAndOnlyOneWatchedToItsEndWouldPay) {
    const auto row = std::make_shared<Entity>();
    const auto ad = row->CreateComponent<MopubAdData>();
    ad->adLocation = AdsLocation::HardCurrencyStore;
    // The row carries both the place and its id, and the id is derived from the place so that they
    // cannot disagree.
    ad->locationId = AdsService::GetIdByLocation(ad->adLocation);
    row->CreateComponent<RewardData>()->currencyRewards = {{Hard, 5}};
    Shared<MopubAdDatabase>().Add(row);
    SetBalance(Hard, 0);
    auto& ads = Shared<AdsService>();

    Shared<ShowAdsContainerSignal>().Dispatch(ad->adLocation);
    ads.OnVideoLoaded();
    // Gives the container time to appear, so that its staying hidden means something even after a
    // video has loaded.
    game->Wait(1);
    EXPECT_FALSE(FindComponent<AdsContainerView>()->mainContainer->IsActiveSelf());

    ads.PreloadAd(ad->adLocation);
    ads.OnVideoStarted();
    EXPECT_FALSE(Shared<IAudioSettingsService>().MusicEnabled());
    // A video that breaks off shows a message and pays nothing, though it had started.
    ads.OnVideoError();
    game->Tap("GenericPopup/**/text=OK");
    EXPECT_EQ(Balance(Hard), 0);

    // The same steps as before but with completion, and this time the 5 bucks arrive.
    ads.PreloadAd(ad->adLocation);
    ads.OnVideoStarted();
    ads.OnVideoCompleted();
    ads.OnVideoClosed();
    EXPECT_EQ(Balance(Hard), 5);
    // Both attempts count as views, the broken one included, so the count is 2 after one reward.
    EXPECT_EQ(Player().GetAdViewCount("premiumCurrency"), 2);
    EXPECT_TRUE(Shared<IAudioSettingsService>().MusicEnabled());
}

// Goes from the conditions for an offer to the moments of one video. The two providers get the
// same three moments under different names and fields, while the notice of a qualified player goes
// to one of them.
TEST_F(RewardsTest, EachMomentOfAnOfferIsReportedToBothAnalyticsAndAQualifiedPlayerOnlyOnce) {
    const auto swrve = std::make_shared<RecordingSender>();
    const auto kvx = std::make_shared<RecordingSender>();
    Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
    Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    const auto row = std::make_shared<Entity>();
    const auto ad = row->CreateComponent<MopubAdData>();
    ad->adLocation = AdsLocation::PreGame;
    ad->locationId = AdsService::GetIdByLocation(ad->adLocation);
    row->CreateComponent<RewardData>()->currencyRewards = {{BoosterSlowdown, 1}};
    Shared<MopubAdDatabase>().Add(row);
    auto& ads = Shared<AdsService>();
    const std::string qualified = R"(ad_action {"creative":"rewarded_video","type":"qualified_user"})";

    // Only with videos on, and for a player old enough or a row that children may watch.
    Shared<AgeGateModel>().SaveAgeGateData(9);
    Config().MopubAdsEnabled = false;
    // With videos off nothing is sent. The second Init has them on, but a player of 9 and a row
    // not meant for children still give nothing.
    ads.Init();
    Config().MopubAdsEnabled = true;
    ads.Init();
    EXPECT_THAT(kvx->calls, IsEmpty());
    ad->availableForKids = true;
    ads.Init();
    // Repeats the call under the same conditions, so that the single notice below shows it is not
    // sent twice.
    ads.Init();
    EXPECT_THAT(kvx->calls, ElementsAre(qualified));

    ads.PreloadAd(ad->adLocation);
    ads.OnVideoLoaded();
    ads.OnVideoStarted();
    ads.OnVideoCompleted();
    ads.OnVideoClosed();
    const auto moment = [](const std::string& type) {
        return R"(ad_action {"creative":"rewarded_video","placement":"booster_video_offer","type":")" + type + R"("})";
    };
    // Five steps of the video give three reports. Starting adds none of its own kind, and
    // completing and closing together report a single reward.
    EXPECT_THAT(kvx->calls, ElementsAre(qualified, moment("trigger_achieved"), moment("offer_extended"),
                                        moment("reward_received")));
    // The booster's name is sent in lower case and the total as text, and the place appears as a
    // context instead of in a placement field.
    EXPECT_THAT(swrve->calls,
                ElementsAre(R"(incentivized.booster.trigger_achieved {"context":"pregame"})",
                            R"(incentivized.booster.offer_extended {"context":"pregame"})",
                            R"(incentivized.booster.reward_received {"context":"pregame","total_earned":"1",)"
                            R"("booster_earned":"boosterslowdown"})"));
}

TEST_F(RewardsTest, ComingSoonClosesWithThanks) {
    RunCommands<ShowComingSoonPopupCommand>();
    game->Tap("ComingSoonPopup/**/text=Thanks");
    game->WaitGone("ComingSoonPopup");
}

TEST_F(RewardsTest, TheLedgerTravelsWithTheProfileAndADamagedOneIsKept) {
    auto& ledger = Shared<InAppPurchaseTransactionModel>();
    const auto inventory = Shared<PlayerModel>().GetInventoryModel();
    // The inner braces fill the receipt part with its transaction id, and the text after them is
    // the product id.
    const PurchaseReceiptRecord first{{.TransactionId = "1"}, "bucks"};
    const PurchaseReceiptRecord second{{.TransactionId = "2"}, "more bucks"};

    inventory->SetCompleteTransation("damaged");
    game->Logs().Expect("ledger is unreadable");
    // The damaged text cannot be loaded, and the command that saves the ledger must then leave it
    // alone. Writing an empty ledger over it would lose the purchases it stood for.
    RunCommands<LoadTransactionsCommand, UpdateInAppPurchasesCompletedCommandIfNeeded>();
    EXPECT_EQ(inventory->GetProgressionTransaction(), "damaged");

    EXPECT_TRUE(ledger.AddPendingTransaction(first) && ledger.AddPendingTransaction(second));
    // Completing takes the purchase out of the pending ones. Afterwards the same id is refused on
    // both lists, so one purchase cannot be granted again.
    EXPECT_TRUE(ledger.AddCompleteTransaction(first));
    EXPECT_FALSE(ledger.AddPendingTransaction(first) || ledger.AddCompleteTransaction(first));
    // Now that there is something completed, the ledger is written into the profile, from where it
    // is loaded again below.
    RunCommands<UpdateInAppPurchasesCompletedCommandIfNeeded>();
    ledger.Deserialize("{}");
    EXPECT_EQ(ledger.Serialize(), "{}");
    // A null store must not spoil the entry. This purchase lives in memory only, and the load
    // below has to replace it, not add to it.
    ledger.Deserialize(R"({"PendingTransactions": {"3": {"TransactionId": "3", "Store": null}}})");
    EXPECT_TRUE(ledger.TransactionPendingsToComplete());
    RunCommands<LoadTransactionsCommand>();
    EXPECT_TRUE(ledger.IsTransactionCompleted("1"));
    EXPECT_THAT(ledger.GetTransactionPending(),
                ElementsAre(testing::Field(&PurchaseReceiptRecord::ProductId, "more bucks")));

    // The ledger belongs to the player, so resetting the profile has to empty the copy in memory
    // as well.
    Shared<PlayerModel>().Reset();
    EXPECT_FALSE(ledger.IsTransactionCompleted("1") || ledger.TransactionPendingsToComplete());
}

}  // namespace
}  // namespace tarnwick
