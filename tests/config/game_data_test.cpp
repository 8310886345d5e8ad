/*
 * Runs the task that fills the tables of the static data, and checks that filled tables are kept
 * until a reload is asked for and that a missing file ends the task with an error. The fixture
 * first limits the data item to the data folder, where a test writes static_data.json or leaves it
 * out. `Finish` then drives the task with the engine's steps and counts them, which tells a load
 * that did work from one that returned at once.
 */
#include "config/static_data/game_data.h"
#include "app/game_types.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/store/store_data.h"
#include "engine/platform/files.h"
#include "screens/notifications/local_notification_database.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// The static data of the stores and the notifications, joined as the asset build joins its pieces.
std::string ShippedStaticData() {
    // Both pieces may have rows for the same table, so rows are appended under the table's name;
    // assigning them would keep only those of the last piece.
    Json joined = Json::Parse(R"({"Entities": [], "Components": {}})");
    for (const char* piece :
         {"assets/economy/included/staticdata_assets/static_data+stores.json",
          "assets/screens/notifications/included/staticdata_assets/static_data+notifications.json"}) {
        const Json json = Json::Parse(*Files::Read(fs::path(TARNWICK_SOURCE_DIR) / piece));
        for (const Json& entity : json["Entities"].Items()) {
            joined["Entities"].Push(entity);
        }
        for (const auto& [table, rows] : json["Components"].Members()) {
            for (const Json& row : rows.Items()) {
                joined["Components"][table].Push(row);
            }
        }
    }
    return joined.Dump();
}

class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        // The data item is read from the data folder alone.
        Files::Write(dataFolder.Path() / "BuildInfo.json",
                     R"({"client.vendric.data.default.ConfiguredItemStorageIdOrderList": ["persistent"],
                         "client.vendric.data.build.default.PackageCompressionType": "none"})");
        RegisterGameTypes();
    }

    TaskEnumeratorStatus<> Finish(TaskEnumerator<> task) {
        // The engine has to move on between two calls of Advance, or work that the task waits for
        // would not progress. A task that ends in its first call counts 0 steps.
        int steps = 0;
        while (task.Advance()) {
            ++steps;
            Step();
        }
        stepsTaken = steps;
        return task.Status();
    }

    void WriteStaticData(const std::string& text) {
        fs::create_directories(dataFolder.Path() / "data");
        Files::Write(dataFolder.Path() / "data" / "static_data.json", text);
    }

    GameData& gameData = Engine::Get<GameData>();
    int stepsTaken = 0;
};

TEST_F(GameDataTest, FillsItsEightTablesOnceAndAgainOnlyWhenAskedTo) {
    ASSERT_EQ(gameData.GetDBProperties().size(), 8);
    WriteStaticData(ShippedStaticData());
    EXPECT_TRUE(Finish(gameData.LoadTask(false)).IsSuccess());
    EXPECT_TRUE(gameData.IsInitialized());
    EXPECT_TRUE(gameData.Get<EnergyPackDatabase>()->Get("energy_pack_lunch"));
    EXPECT_TRUE(gameData.Get<SoftCurrencyPackDatabase>()->IsLoaded());
    EXPECT_TRUE(gameData.Get<InAppPurchaseDatabase>()->IsLoaded());
    EXPECT_TRUE(gameData.Get<LocalNotificationDatabase>()->IsLoaded());

    // The file now holds no rows, so full tables after the plain load can only be the old ones,
    // and the forced load must empty them.
    WriteStaticData(R"({"Entities": [], "Components": {}})");
    EXPECT_TRUE(Finish(gameData.LoadTask(false)).IsSuccess());
    EXPECT_EQ(stepsTaken, 0);
    EXPECT_TRUE(gameData.Get<EnergyPackDatabase>()->IsLoaded());

    EXPECT_TRUE(Finish(gameData.LoadTask(true)).IsSuccess());
    EXPECT_FALSE(gameData.Get<EnergyPackDatabase>()->IsLoaded());
}

TEST_F(GameDataTest, AStaticDataThatCannotBeReadEndsTheTaskWithAnError) {
    // No static_data.json has been written, and the fixture's settings name no other storage to
    // read it from.
    const auto status = Finish(gameData.LoadTask(false));
    EXPECT_THAT(log.TakeProblems(),
                testing::ElementsAre(testing::HasSubstr("static_data.json"), "Failed to read the static data."));
    EXPECT_TRUE(status.IsError());
    EXPECT_FALSE(gameData.IsInitialized());
}

}  // namespace
}  // namespace tarnwick
