#include "config/game/load_config_commands.h"
#include "config/tables/load_table_commands.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class ConfigStartupTest : public GameTest {
protected:
    ConfigStartupTest() {
        Start();
        game->WaitUntil([] { return IsLoaded(); }, "the configurations");
    }

    static bool IsLoaded() {
        const auto database = Injector::CrossContext().TryGet<IGameConfigDatabase>();
        return database && database->LevelingConfig;
    }
};

TEST_F(ConfigStartupTest, LoadsEveryUntaggedConfigurationAndTable) {
    const auto& database = Shared<IGameConfigDatabase>();
    EXPECT_TRUE(database.AnimationsConfig && database.TextConfig && database.RateThisAppConfig &&
                database.LumiraConcertConfig && database.StarterPackConfig && database.LoadingTipsConfig);
    EXPECT_GT(database.CommonConfig->SecondsPerEnergyRecharge, 0);
    EXPECT_TRUE(Shared<IConfigDatabase<DustingData>>().IsLoaded());
    EXPECT_FALSE(Shared<IConfigDatabase<LaboratoryAnalysisCostData>>().Data().empty());

    EXPECT_TRUE((RunCommands<LoadCommonGameConfigCommand, LoadDustingDataCommand>().IsResolved())) << "fetched again";
}

TEST_F(ConfigStartupTest, AGarbledConfigurationStopsItsChainWithAnError) {
    auto& database = Shared<IGameConfigDatabase>();
    const auto previous = database.TextConfig;
    database.SaveConfigData(GameConfigs::Text, R"({"ConfigProperties": [{"Id": "Analy)");
    game->Logs().Expect("LoadTextConfigCommand failed");
    EXPECT_TRUE(RunCommands<LoadTextConfigCommand>().IsPending());
    EXPECT_EQ(database.TextConfig, previous);
    game->Quit();
}

}  // namespace
}  // namespace tarnwick
