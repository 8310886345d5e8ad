/*
 * Loads JSON documents into the configuration database and into a list table, then checks the
 * values they hold or the error they throw. The fixture owns one database, which the injector has
 * filled, and a test may load into it many times. A refused document must leave the earlier
 * configuration standing, so the tests of refusal first load a good one, keep it in `previous` and
 * compare after the failure. `Document` writes a property's value as text even where it is a
 * number, while the list tables read plain JSON numbers.
 */
#include <span>

#include "config/remote/swrve_override_game_config_database.h"
#include "config/tables/laboratory_analysis_cost_data.h"
#include "di/injector.h"
#include "engine/scene/bundle.h"
#include "frame/file_utils.h"
#include "frame/logging/game_logger.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using enum GameplayModeType;

// Keeps the order of the pairs and does not merge equal ids, so a caller can name a property
// twice. The pair {"ZoomSpeed", "0.5"} becomes {"Id": "ZoomSpeed", "Value": "0.5"} in the list.
std::string Document(const std::vector<std::pair<std::string, std::string>>& values) {
    Json document;
    for (const auto& [id, value] : values) {
        document["ConfigProperties"].Push(Json::Object{{"Id", id}, {"Value", value}});
    }
    return document.Dump();
}

class GameConfigTest : public EngineTest {
protected:
    GameConfigTest() {
        Injector::CrossContext().Bind<AbstractLogger>().ToSingleton<GameLogger>();
        Injector::CrossContext().InjectInto(database);
    }

    SwrveOverrideGameConfigDatabase database;
};

// The loads are for the classic mode and case C1. An override that names the mode beats a later
// one that names only the case. Among those that fit the mode the last wins, even over one that
// names the case too, as 5 after 7 shows. Overrides of another mode or case, or with neither tag,
// do not count, which leaves the property's own 1. In the last row an empty value sets aside the 4
// before it, and the choice falls back to the 3 of the case.
TEST_F(GameConfigTest, ChoosesOverridesByModeAndCase) {
    struct Row {
        std::vector<std::array<const char*, 3>> overrides;
        int expected;
    };
    const char* classic = "HiddenObjectClassic";
    const std::vector<Row> rows{
        {{{classic, "", "5"}, {classic, "C1", "7"}}, 7},
        {{{classic, "C1", "7"}, {classic, "", "5"}}, 5},
        {{{classic, "", "5"}, {"", "C1", "3"}}, 5},
        {{{"", "C1", "3"}, {"", "C2", "4"}}, 3},
        {{{classic, "C2", "7"}, {"HiddenObjectMask", "C1", "8"}, {"", "", "9"}}, 1},
        {{{"", "C1", "3"}, {classic, "", "4"}, {classic, "C1", ""}}, 3},
    };
    for (const Row& row : rows) {
        Json document = Json::Parse(Document({{"SecondsForStar2", "1"}}));
        for (const auto& [mode, caseId, value] : row.overrides) {
            document["ConfigProperties"].Items()[0]["Overrides"].Push(
                Json::Object{{"PrimaryTag", mode}, {"SecondaryTag", caseId}, {"Value", value}});
        }
        database.LoadGameConfig(document.Dump(), HiddenObjectClassic, "C1");
        EXPECT_EQ(database.HiddenObjectGameConfig->SecondsForStar.For(2), row.expected) << document.Dump();
    }
}

TEST_F(GameConfigTest, SkipsAPropertyThatIsNoneAndKeepsTheRest) {
    // Ids are matched with their case, so "attainablestars" is unknown and AttainableStars stays
    // 0, as do properties that the document leaves out. Values are read more loosely: " +12 "
    // gives 12 and "tRUE" gives true.
    database.LoadCommonConfig(Document(
        {{"attainablestars", "5"}, {"StartingCoinValue", " +12 "}, {"ZoomSpeed", "0.5"}, {"MopubAdsEnabled", "tRUE"}}));
    ExpectProblem("non-existant property: attainablestars");
    const CommonVO& common = *database.CommonConfig;
    EXPECT_EQ(std::tuple(common.EnergyTotal, common.AttainableStars, common.StartingCoinValue), std::tuple(0, 0, 12));
    EXPECT_EQ(std::tuple(common.ZoomSpeed, common.MinZoom, common.MopubAdsEnabled), std::tuple(0.5F, 0.0F, true));
    for (const char* coins : {" 500", "+500", "500 "}) {
        database.LoadCommonConfig(Document({{"StartingCoinValue", coins}}));
        EXPECT_EQ(database.CommonConfig->StartingCoinValue, 500) << coins;
    }
}

// The document is authored, as the other tables are: a value left at 0 would start a new player with no coins.
TEST_F(GameConfigTest, AValueThatItsPropertyCannotHoldIsRefusedNamingTheConfigurationAndTheProperty) {
    database.LoadCommonConfig(Document({{"EnergyTotal", "110"}, {"StartingCoinValue", "500"}}));
    // The pointer itself is compared later, so a refused load may not put even an equal
    // configuration in its place.
    const auto previous = database.CommonConfig;
    // An int ends at 2147483647, so 3000000000 is refused rather than wrapped or clamped. The
    // value -1 does read as an int and is stopped by a check of the range, which has another
    // message.
    const std::tuple<const char*, const char*, std::string> values[] = {
        {"EnergyTotal", "3000000000", "Common: the value \"3000000000\" of the property EnergyTotal is no int"},
        {"EnergyTotal", "-3000000000", "\"-3000000000\" of the property EnergyTotal is no int"},
        {"EnergyTotal", "1e400", "\"1e400\" of the property EnergyTotal is no int"},
        {"EnergyTotal", "lots", "\"lots\" of the property EnergyTotal is no int"},
        {"StartingCoinValue", "2.5", "Common: the value \"2.5\" of the property StartingCoinValue is no int"},
        {"StartingCoinValue", "", "\"\" of the property StartingCoinValue is no int"},
        {"StartingCoinValue", "-1", "Common: StartingCoinValue is -1, below 0"},
        {"MinZoom", "1,5", "Common: the value \"1,5\" of the property MinZoom is no float"},
        {"MopubAdsEnabled", "yes", "\"yes\" of the property MopubAdsEnabled is no bool"},
    };
    for (const auto& [id, value, problem] : values) {
        SCOPED_TRACE(fmt::format("{} = \"{}\"", id, value));
        // The good EnergyTotal of 120 comes before the bad value, so a load that filled the live
        // configuration as it read would leave 120 where 110 was.
        const auto load = [&] { database.LoadCommonConfig(Document({{"EnergyTotal", "120"}, {id, value}})); };
        EXPECT_THAT(load, testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)));
        EXPECT_EQ(database.CommonConfig, previous);
    }
    const auto loadGame = [&] {
        database.LoadGameConfig(Document({{"SecondsForStar2", "1.5"}}), HiddenObjectClassic, "");
    };
    EXPECT_THAT(loadGame, testing::ThrowsMessage<JsonError>(testing::HasSubstr("HiddenObjectGame: the value \"1.5\"")));
}

TEST_F(GameConfigTest, AMalformedDocumentLeavesThePreviousConfiguration) {
    // An object without properties is accepted. The texts below fail because they are empty, cut
    // short, have no object at the root, or hold a property without an Id.
    database.LoadTextConfig("{}");
    const auto previous = database.TextConfig;
    for (const char* malformed : {"", R"({"ConfigProperties": [{"Id)", "[]", "null",
                                  R"({"ConfigProperties": [{"Overrides": [{"Value": "1"}]}]})"}) {
        EXPECT_THROW(database.LoadTextConfig(malformed), JsonError) << malformed;
    }
    EXPECT_EQ(database.TextConfig, previous);
}

TEST_F(GameConfigTest, LevellingThatWouldPayGiftsNeverEarnedOrTakeLevelsAwayIsRefusedNamingItsProperty) {
    const auto bundle = Bundle::Open(Bundle::StreamingFolder() / "bundle" / FileUtils::StaticDataBundleId);
    const std::string shipped = bundle->Load<TextAsset>(GameConfigs::Leveling)->Text();
    database.LoadLevelingConfig(shipped);
    const auto previous = database.LevelingConfig;
    // The format is filled with the level's number, from level 2 on, as level 1 needs no total:
    // "Bogus{0}" makes the load look for Bogus2, and "{1}" asks for an argument that is not given.
    // The 120 for level 3 is a fair number by itself and is refused because the totals must rise.
    const std::tuple<std::string, std::string, std::string> changes[] = {
        // A player's level would be taken down to 1, and its gifts paid again once the data is mended.
        {"MaxLevel", "-5", "MaxLevel is -5"},
        // Past the table, where every total reads as none.
        {"MaxLevel", "51", "MaxLevel is 51"},
        // Every player would be at the top at once, with every gift paid.
        {"XPRequirementsLevel2", "-120", "XPRequirementsLevel2 is -120"},
        {"XPRequirementsLevel3", "120", "XPRequirementsLevel3 is 120"},
        {"XPRequirementsPropertyFormat", "Bogus{0}", "there is no Bogus2"},
        {"XPRequirementsPropertyFormat", "XPRequirementsLevel{1}", "XPRequirementsPropertyFormat"},
        {"XPEarned3Stars", "-16", "XPEarned3Stars is -16"},
        {"XPEarnedChapterComplete", "-50", "XPEarnedChapterComplete is -50"},
    };
    for (const auto& [id, value, problem] : changes) {
        SCOPED_TRACE(id + " " + value);
        Json document = Json::Parse(shipped);
        for (Json& property : document["ConfigProperties"].Items()) {
            if (property["Id"].AsString() == id) {
                property["Value"] = value;
            }
        }
        EXPECT_THAT([&] { database.LoadLevelingConfig(document.Dump()); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(problem)));
        EXPECT_EQ(database.LevelingConfig, previous);
    }
}

TEST_F(GameConfigTest, DropsRetiredTips) {
    // Ids are compared whole: TIP1 and TIP10 go, while TIP11 stays although it begins with TIP1.
    // The kept ids stay in order, with no stray comma.
    database.LoadLoadingTipsConfig(
        Document({{"Ids", "ID_LOADINGTIPS_TIP1,ID_LOADINGTIPS_TIP2,ID_LOADINGTIPS_TIP10,ID_LOADINGTIPS_TIP11"}}));
    EXPECT_EQ(database.LoadingTipsConfig->Ids, "ID_LOADINGTIPS_TIP2,ID_LOADINGTIPS_TIP11");
}

// The game silences this database's log, so only here does a misspelt property show.
TEST_F(GameConfigTest, TheShippedDocumentsNameOnlyRealProperties) {
    const auto bundle = Bundle::Open(Bundle::StreamingFolder() / "bundle" / FileUtils::StaticDataBundleId);
    const auto text = [&](const char* name) { return bundle->Load<TextAsset>(name)->Text(); };
    database.LoadCommonConfig(text(GameConfigs::Common));
    database.LoadTextConfig(text(GameConfigs::Text));
    database.LoadAnimationsConfig(text(GameConfigs::Animations));
    database.LoadLevelingConfig(text(GameConfigs::Leveling));
    database.LoadRateThisAppConfig(text(GameConfigs::RateThisApp));
    database.LoadLumiraConcertConfig(text(GameConfigs::LumiraConcert));
    database.LoadStarterPackConfig(text(GameConfigs::StarterPack));
    database.LoadLoadingTipsConfig(text(GameConfigs::LoadingTips));
    database.LoadMinigamesConfig(text(GameConfigs::Minigames), MinigameModeType::Dusting, "");
    database.LoadGameConfig(text(GameConfigs::HiddenObjectGame), HiddenObjectClassic, "");

    const LevelingVO& leveling = *database.LevelingConfig;
    // Level 1 needs no total, so a MaxLevel of 3 has two, for levels 2 and 3. What the array holds
    // after them is left out, as it need not rise.
    const auto totals = std::span(leveling.XPRequirements).first(leveling.MaxLevel - 1);
    EXPECT_EQ(std::ranges::adjacent_find(totals, std::greater_equal()), totals.end()) << "the totals must rise";
}

TEST(ListTableTest, IsSortedAndSurvivesABadDocument) {
    LaboratoryAnalysisCostDatabase table;
    EXPECT_FALSE(table.IsLoaded());
    // The keys come in falling order, so a front value of 2 shows that the table sorts by key.
    table.Load(R"([{"Key": 600, "Value": 10}, {"Key": 60, "Value": 2}])");
    EXPECT_THROW(table.Load(R"({"Key": 1})"), JsonError);
    ASSERT_EQ(table.Data().size(), 2U);
    EXPECT_EQ(table.Data().front().Value, 2);

    // An empty list is a successful load: being loaded does not mean having rows.
    table.Load("[]");
    EXPECT_TRUE(table.IsLoaded());
}

TEST(ListTableTest, ANumberThatItsMemberCannotHoldIsRefusedWithItsPlace) {
    LaboratoryAnalysisCostDatabase table;
    table.Load(R"([{"Key": 60, "Value": 2}])");
    for (const char* value : {"3000000000", "-3000000000", "1.5", "1e400"}) {
        SCOPED_TRACE(value);
        // The good row of key 600 comes first, so a table filled while reading would show it. The
        // error counts rows from 0, hence [1] for the second. The doubled braces are how fmt
        // writes a single one.
        EXPECT_THAT(
            [&] { table.Load(fmt::format(R"([{{"Key": 600, "Value": 10}}, {{"Key": 6, "Value": {}}}])", value)); },
            testing::ThrowsMessage<JsonError>(testing::HasSubstr("[1].Value: expected an integer")));
        ASSERT_EQ(table.Data().size(), 1U);
        EXPECT_EQ(table.Data().front().Value, 2);
    }
}

}  // namespace
}  // namespace tarnwick
