#include <gmock/gmock.h>

#include "analytics/providers/kvx_provider.h"
#include "analytics/providers/swrve_provider.h"
#include "app/common/common_bindings.h"
#include "backend/backend_signals.h"
#include "case/model/case_component_model_factory.h"
#include "case/model/case_model.h"
#include "case/model/evidence_models.h"
#include "case/model/game_model.h"
#include "case/model/story_models.h"
#include "di/command_binder.h"
#include "economy/currency/currency_service_interface.h"
#include "economy/currency/currency_stack.h"
#include "economy/economy_signals.h"
#include "economy/economy_test.h"
#include "sagamap/sagamap_signals.h"
#include "signals/analytics_signals.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps every call that a provider hands on.
class RecordingSender : public IAnalyticsSender {
public:
    void Send(const AnalyticsCall& call) override { calls.push_back(call); }

    std::vector<AnalyticsCall> Named(const std::string& name) const {
        std::vector<AnalyticsCall> found;
        std::ranges::copy_if(calls, std::back_inserter(found), [&](const auto& call) { return call.name == name; });
        return found;
    }

    std::vector<AnalyticsCall> calls;
};

class AnalyticsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Shared<SwrveAnalyticsServiceProvider>().SetSender(swrve);
        Shared<KVXAnalyticsServiceProvider>().SetSender(kvx);
    }

    std::shared_ptr<RecordingSender> swrve = std::make_shared<RecordingSender>();
    std::shared_ptr<RecordingSender> kvx = std::make_shared<RecordingSender>();
};

TEST_F(AnalyticsTest, SkipNullMapsLeaveOutWhatIsNullAndTheOthersKeepIt) {
    auto& provider = Shared<KVXAnalyticsServiceProvider>();
    Shared<SwrveInfoModel>().SwrveID.reset();
    provider.LogGameAction("ctx", "act", "", nullptr, 3, "ignored");
    provider.LogStepTiming("ctx", 4, 12, "scene");
    provider.LogPlayerInfo(1, 2, 3, 4);
    Shared<SwrveInfoModel>().SwrveID = "id-7";
    provider.LogGameAction("ctx", "act", nullptr, nullptr, 3, "ignored");

    ASSERT_EQ(kvx->calls.size(), 4U);
    EXPECT_EQ(kvx->calls[0].payload.Dump(), R"({"context":"ctx","action":"act","type":"","level":3})");
    EXPECT_EQ(kvx->calls[1].payload.Dump(),
              R"({"context":"ctx","location":"level_4","elapsed_time":12,"result":"scene","player_id":null})");
    EXPECT_EQ(kvx->calls[2].payload.Dump(),
              R"({"player_id":null,"soft_currency":{"silver":1,"gold":2},"hard_currency":{"gems":3},"score":4})");
    EXPECT_EQ(kvx->calls[3].payload.Dump(), R"({"context":"ctx","action":"act","level":3,"player_id":"id-7"})");
}

TEST_F(AnalyticsTest, ACurrencyActionNegatesWhatIsUsedAndCountsUnitsUnlessBought) {
    SetBalance(Soft, 70);
    SetBalance(Hard, 9);
    Shared<AnalyticsKVXInAppCurrencySignal>().Dispatch({Soft, 30, CurrencyAcquisitionType::Use, "booster"});
    Shared<AnalyticsKVXInAppCurrencySignal>().Dispatch({Hard, 50, CurrencyAcquisitionType::Buy, "bucks_pack_2"});

    const auto actions = kvx->Named("in_app_currency_action");
    ASSERT_EQ(actions.size(), 2U);
    const Json::Object& used = actions[0].payload.Members();
    EXPECT_EQ(used.at("amount").AsInt(), -30);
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

    const auto chapterVO = std::make_shared<ChapterVO>();
    chapterVO->IsAdditionalInvestigation = true;
    const auto chapter = std::make_shared<ChapterModel>(chapterVO);
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterString(chapter.get()), "additional_investigation");
    chapter->ChapterProgression.SetValue(1);
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterContext(
                  12, KVXAnalyticsServiceProvider::GetChapterString(chapter.get())),
              "case012_freeplay");
    EXPECT_EQ(KVXAnalyticsServiceProvider::GetChapterString(nullptr), "");
}

TEST_F(AnalyticsTest, ADeepLinkOfOurSchemeSendsItsEventAtTheEndOfTheFrame) {
    auto& provider = Shared<SwrveAnalyticsServiceProvider>();
    for (const std::string link : {"swrve://open?event=promo", "swrve://open?a=1=2&event=gift",
                                   "https://x.test/?event=no", "swrve://open?event=", "not a link"}) {
        provider.HandleDeeplink(link);
    }
    provider.OnOpenedFromPushNotification({{"deeplink", "swrve://app?event=push&event=twice"}});
    provider.OnOpenedFromPushNotification({{"deeplink", 5}});
    EXPECT_THAT(swrve->calls, IsEmpty());
    game->Step();
    std::vector<std::string> names;
    for (const AnalyticsCall& call : swrve->calls) {
        names.push_back(call.operation + ":" + call.name);
    }
    EXPECT_THAT(names, ElementsAre("CustomEvent:promo", "CustomEvent:gift", "CustomEvent:push,twice"));
}

TEST_F(AnalyticsTest, ARewardCountsOnlyItsBucksAsEarnedInTheCase) {
    const auto model = OpenCase();
    Shared<NewRewardPopupSignal>().Dispatch(
        std::make_shared<RewardData>(std::vector<TransactionItemVO>{{Soft, 100}, {Hard, 5}}));
    EXPECT_EQ(model->HardCurrencyEarned, 5);
    const auto actions = kvx->Named("in_app_currency_action");
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_EQ(actions[0].payload.Members().at("type").AsString(), "coins_bonus");
    EXPECT_EQ(actions[1].payload.Members().at("type").AsString(), "bucks_bonus");
}

TEST_F(AnalyticsTest, AQuitOrAnEnergySpendAwayFromAGameReportsNothing) {
    const auto model = OpenCase();
    model->CurrentlySelectedCrimeScene =
        std::make_shared<CrimeSceneModel>(std::make_shared<CrimeSceneVO>(), CaseComponentModelFactory());
    Shared<AnalyticsQuitAppCrimeSceneSignal>().Dispatch();
    model->CurrentlySelectedCrimeScene.reset();
    SetBalance(Energy, 1);
    Wallet().Spend(Energy, 1, false);
    EXPECT_THAT(kvx->Named("game_action"), IsEmpty());
    EXPECT_EQ(model->NotEnoughEnergyCounter, 0);
}

TEST_F(AnalyticsTest, TheCommonChainsRunTheAnalyticsInTheirPlaces) {
    const auto binder = std::make_shared<CommandBinder>(std::make_shared<Injector>());
    BindStartupChains(*binder);
    BindLandingChains(*binder);
    BindRequestChains(*binder);

    EXPECT_THAT(
        binder->ChainOf<LandingPlaySignal>()->CommandNames(),
        ElementsAre("EnableGlobalInputBlockingCommand", "TransitionOutCommand", "InitializePlayerProfileCommand",
                    "UpdateMopubAdsTimerCommand", "PopulateGameModelCommand", "HandleSaveVersion",
                    "LoadTransactionsCommand", "ReloadCaseModelProgressionCommand", "AdjustPlayerLevelCommand",
                    "EnableSaveBufferCommand", "RequestSaveCommand", "LoadEconomyBarCommand",
                    "HideEconomyBarAndWaitCommand", "AnalyticsUserInfoKVXCommand", "FirstPlayCommand",
                    "LandingPlayCommand", "AnalyticsKVXPlayerInfoCommand", "EnableAutoSaveWithBackendCommand"));
    EXPECT_THAT(binder->ChainOf<CurrencyTransactionSignal>()->CommandNames(),
                ElementsAre("EnableGlobalInputBlockingCommand", "CurrencyTransactionCommand",
                            "AnalyticsCurrencyTransactionCommand", "DisableGlobalInputBlockingCommand"));
    EXPECT_THAT(binder->ChainOf<NewRewardPopupSignal>()->CommandNames(),
                ElementsAre("NewRewardPopupCommand", "AnalyticsRewardCommand"));
    const auto sync = binder->ChainOf<SynchronizationCompletedSignal>()->CommandNames();
    ASSERT_GE(sync.size(), 7U);
    EXPECT_THAT(std::vector(sync.begin() + 3, sync.begin() + 7),
                ElementsAre("LoadLoadingScreenCommand", "InitializeAnalyticsServiceCommand", "LoadCommonViewsCommand",
                            "InitializeKochavaForSwrveCommand"));
    const auto reload = binder->ChainOf<ReloadSagaMapSignal>()->CommandNames();
    EXPECT_NE(std::ranges::search(
                  reload, std::vector<std::string_view>{"AdjustPlayerLevelCommand", "AnalyticsUserInfoKVXCommand",
                                                        "EnableSaveBufferCommand"})
                  .begin(),
              reload.end());
}

}  // namespace
}  // namespace tarnwick
