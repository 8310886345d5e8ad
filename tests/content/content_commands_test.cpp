#include "config/build_info.h"
#include "content/asset_provider.h"
#include "content/commands/bundle_commands.h"
#include "content/content_signals.h"
#include "content/library/content_manager.h"
#include "content/library/content_service_info.h"
#include "frame/lifecycle/application_model.h"
#include "support/bundle_file.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

class ContentCommandsTest : public GameTest {
protected:
    ContentCommandsTest() { StartAtLandingMenu(); }
};

TEST_F(ContentCommandsTest, TheStartDescribesTheServicesAndInitializesTheManager) {
    BuildInfo::UpdateData(R"({
        "service.wendrix-tessel-pull.data.connect.IdList": ["eu"],
        "service.wendrix-tessel-pull.data.connect.eu.Protocol": "http",
        "service.wendrix-tessel-pull.data.connect.eu.HostId": "localhost",
        "service.wendrix-tessel-pull.data.connect.eu.HostPort": "",
        "service.wendrix-tessel-pull.data.connect.eu.RootPath": "",
        "client.vendric.data.package.default.UseProvider": "ContentManager"})");
    const auto& services = Shared<ApplicationModel>().ContentServiceInfoList;

    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(services[0]->RootUrl(), "http://localhost/Tarnwick/LOCAL/data/Linux");
    EXPECT_EQ(services[0]->ManifestFileName(), "data.manifest.json.txt");
    EXPECT_EQ(services[1]->Id(), "WendrixTesselPull-bundle");
    EXPECT_TRUE(ContentManager::Instance()->IsInitialized());
}

TEST_F(ContentCommandsTest, TheStaticDataStaysOpenUntilItIsUnloaded) {
    const auto load = Shared<IAssetProvider>().LoadStaticDataAsset("Common");
    WaitFor(load);
    WaitFor(RunCommands<UnloadStaticDataBundleCommand>());
    EXPECT_FALSE(load.Value()->IsAlive());
}

TEST_F(ContentCommandsTest, ARequestedSceneReplacesTheScreenWhateverThePayloadSays) {
    WriteBundleFile(dataFolder.Path() / "bundle/hall_scene", {{"Hall.scene.json", R"({"name": "Hall"})"}});
    Shared<LoadSceneFromBundleWithDefaultTransitionSignal>().Dispatch({.SceneName = "Hall", .Additive = true});
    game->WaitFor("Hall");
    game->WaitGone("LandingMenu");
}

}  // namespace
}  // namespace tarnwick
