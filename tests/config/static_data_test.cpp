#include "config/remote/swrve_database.h"
#include "config/static_data/reference_converter.h"
#include "config/static_data/static_db.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "profile/saved/currency_stack.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

constexpr const char* kShop = R"({
    "Entities": [
        {"Id": "juice", "Name": "Juice", "Components": ["gone", "p1", "r1"]},
        {"id": "gift", "name": null, "components": ["p1", "r2"]}
    ],
    "components": {
        "pricedatatable": [{"id": "p1", "currencyprices": [{"currencytype": 1, "amount": 20}]}],
        "RewardDataTable": [{"Id": "r1"}, {"Id": "r2"}],
        "GiftDataTable": null
    }
})";

class StaticDataTest : public EngineTest {
protected:
    StaticDataTest() {
        Engine::Get<TypeRegistry>().Add<PriceData, RewardData>();
        prices.Load(StaticDB::Parse(kShop));
    }

    static int AmountOf(const Entity& entity) {
        return ToJson(*entity.GetComponent<PriceData>())["currencyPrices"].Items().at(0)["amount"].AsInt();
    }

    Database<PriceData> prices;
};

TEST_F(StaticDataTest, AComponentGoesToTheFirstEntityThatNamesIt) {
    const StaticDB shop = StaticDB::Parse(kShop);
    EXPECT_THAT(shop.Entities[0]->Components, ElementsAre("p1", "r1"));
    EXPECT_THAT(shop.Entities[1]->Components, ElementsAre("r2"));
    EXPECT_EQ(AmountOf(*prices.Get("juice")), 20);
    EXPECT_FALSE(prices.Get("juice")->GetComponent<ComponentBase>());
    EXPECT_FALSE(prices.Get("gift"));

    auto references = ReferenceList::Create(TypeId::Of<PriceData>());
    Populate(references, Json::Array{"juice"});
    EXPECT_TRUE(prices.Get(references, 0));
    EXPECT_FALSE(prices.Get(references, 1));

    prices.Load(StaticDB::Parse("{}"));
    EXPECT_FALSE(prices.IsLoaded());
}

TEST_F(StaticDataTest, ANumberThatItsMemberCannotHoldIsRefusedWithItsPlace) {
    for (const char* amount : {"3000000000", "1.5", "1e400", "-1e400"}) {
        SCOPED_TRACE(amount);
        const std::string shop = fmt::format(
            R"({{"Components": {{"PriceDataTable": [{{"Id": "p1", "CurrencyPrices": [{{"Amount": {}}}]}}]}}}})",
            amount);
        EXPECT_THAT([&] { StaticDB::Parse(shop); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("[0].Amount: expected an integer")));
    }
}

TEST_F(StaticDataTest, APriceBelowNoneOrOfNoCurrencyIsRefusedNamingItsEntry) {
    const std::pair<const char*, const char*> lines[] = {
        {R"({"currencyType": "Hard", "amount": -5})",
         "Components.PriceDataTable[1].currencyPrices[1].amount: the price \"purse\" is -5, below 0"},
        {R"({"currencyType": 2, "amount": -2147483648})", "the price \"purse\" is -2147483648, below 0"},
        {R"({"currencyType": 999, "amount": 5})",
         "Components.PriceDataTable[1].currencyPrices[1].currencyType: 999 is none of [Undefined, Soft, Hard"},
        {R"({"currencyType": "Bucks", "amount": 5})", "currencyType: \"Bucks\" is none of"},
    };
    for (const auto& [line, problem] : lines) {
        SCOPED_TRACE(line);
        const std::string shop = fmt::format(R"({{"Components": {{"PriceDataTable": [{{"Id": "pouch"}},
            {{"Id": "purse", "currencyPrices": [{{"currencyType": 1, "amount": 0}}, {}]}}]}}}})",
                                             line);
        EXPECT_THAT([&] { StaticDB::Parse(shop); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)));
    }
}

TEST_F(StaticDataTest, RejectsMissingAndRepeatedIds) {
    for (const char* faulty :
         {"", R"({"Entities": [null]})", R"({"Entities": [{"Id": "a"}, {"Id": "a"}]})",
          R"({"Components": {"PriceDataTable": [{}]}})", R"({"Components": {"PriceDataTable": [null]}})",
          R"({"Components": {"PriceDataTable": [{"Id": "a"}], "RewardDataTable": [{"Id": "a"}]}})"}) {
        EXPECT_ANY_THROW(StaticDB::Parse(faulty)) << faulty;
    }
}

TEST_F(StaticDataTest, ACloneIsIndependentAndCanBeWrittenBack) {
    const auto clone = prices.Get("juice")->Clone();
    EXPECT_TRUE(clone->RemoveComponent<RewardData>());
    EXPECT_TRUE(prices.Get("juice")->GetComponent<RewardData>());

    StaticDB shop = StaticDB::Parse(kShop);
    shop.AddEntity(clone);
    const Json written = ToJson(shop, DatabaseSerialization::SerializerSettings());
    EXPECT_THAT(written["components"].Members().Keys(), ElementsAre("rewarddatatable", "pricedatatable"));
    prices.Load(StaticDB::Parse(written.Dump()));
    EXPECT_EQ(AmountOf(*prices.Get(clone->Id)), 20);
}

TEST_F(StaticDataTest, ARemoteAttributeSetsOnlyAFieldThatItFits) {
    const SwrveAttributesDatabaseUpdater updater(prices);
    updater.ApplyAttribute("juice//p1/CURRENCYPRICES/0/Amount", "35");
    updater.ApplyAttribute("juice/p1/currencyPrices/0/amount", "cheap");
    for (const char* nowhere :
         {"juice/p1", "tea/p1/Id", "juice/p2/Id", "juice/p1/currencyPrices", "juice/p1/currencyPrices/1/amount"}) {
        updater.ApplyAttribute(nowhere, "1");
    }
    EXPECT_EQ(AmountOf(*prices.Get("juice")), 35);
    EXPECT_THAT(SwrveUtils::GetCaseExclusionList({{"CaseExclusionList", "C1//C2/"}}), ElementsAre("C1", "C2"));
}

}  // namespace
}  // namespace tarnwick
