#include "config/build_info.h"
#include "config/game/load_config_commands.h"
#include "config/tables/load_table_commands.h"
#include "engine/scene/archive.h"
#include "engine/scene/bundle.h"
#include "support/bundle_file.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class ConfigStartupTest : public GameTest {
protected:
    /// Starts with a copy of the static data in the data folder, in which one asset has another text.
    void StartWith(const std::string& assetName, const std::string& text) {
        Start([&] {
            const std::filesystem::path bundle = "bundle/included/staticdata_assets";
            const Archive shipped(Bundle::StreamingFolder() / bundle, 0);
            std::map<std::string, std::string> files;
            for (const std::string& entry : shipped.Entries()) {
                files[entry] = entry.starts_with(assetName + ".") ? text : shipped.Read(entry);
            }
            WriteBundleFile(dataFolder.Path() / bundle, files);
            StartGame();
        });
    }
};

TEST_F(ConfigStartupTest, LoadsEveryUntaggedConfigurationAndTableAndPrefersTheDataFolder) {
    StartWith("Text", R"({"ConfigProperties": [{"Id": "AnalyseNoClueDialog", "Value": "replaced"}]})");
    WaitForLandingMenu();

    const auto& database = Shared<IGameConfigDatabase>();
    EXPECT_EQ(database.TextConfig->AnalyseNoClueDialog, "replaced");
    EXPECT_TRUE(database.AnimationsConfig && database.LevelingConfig && database.RateThisAppConfig &&
                database.LumiraConcertConfig && database.StarterPackConfig && database.LoadingTipsConfig);
    EXPECT_GT(database.CommonConfig->SecondsPerEnergyRecharge, 0);
    EXPECT_TRUE(Shared<IConfigDatabase<DustingData>>().IsLoaded());
    EXPECT_FALSE(Shared<IConfigDatabase<LaboratoryAnalysisCostData>>().Data().empty());
    EXPECT_TRUE((RunCommands<LoadCommonGameConfigCommand, LoadDustingDataCommand>().IsResolved())) << "fetched again";
}

TEST_F(ConfigStartupTest, AGarbledDocumentStopsTheStartWithAnError) {
    for (const auto& [asset, command] : {std::pair{"Text", "LoadTextConfigCommand"},
                                         {"DustingData", "LoadDustingDataCommand"},
                                         {"static_data", "LoadEntityComponentSystemDataCommand"}}) {
        StartWith(asset, R"({"ConfigProperties": [{"Id": "Analy)");
        game->Logs().Expect(std::string(command) + " failed");
        EXPECT_THAT([&] { WaitForLandingMenu(); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr("has quit with code 1")));
        game->Logs().CheckExpectations();
    }
}

TEST_F(ConfigStartupTest, ADebugBuildShowsItsLabel) {
    Start([] {
        BuildInfo::UpdateData(R"({"client.vendric.app.BuildConfiguration": "Debug"})");
        StartGame();
    });
    WaitForLandingMenu();
    game->ExpectText("Version", BuildInfo::AppFullLabel());
}

}  // namespace
}  // namespace tarnwick
