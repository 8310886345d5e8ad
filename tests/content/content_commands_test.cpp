/*
 * Runs content commands inside a started game and checks their effect on the content services, the
 * download time limit, open bundles and the current scene. Two small commands stand in for the
 * synchronisation of required assets, one with nothing to fetch and one that takes two frames. A
 * third marks the end of their sequence on the progress signal that they share, so a single
 * journal shows the order of events.
 */
#include "backend/backend_signals.h"
#include "config/build_info.h"
#include "content/asset_provider.h"
#include "content/commands/bundle_commands.h"
#include "content/commands/set_up_commands.h"
#include "content/content_signals.h"
#include "content/library/content_manager.h"
#include "content/library/content_service_info.h"
#include "di/command_binder.h"
#include "di/context.h"
#include "di/context_view.h"
#include "engine/platform/download.h"
#include "engine/scene/routine.h"
#include "frame/lifecycle/application_model.h"
#include "support/bundle_file.h"
#include "support/game_test.h"

namespace tarnwick {
namespace {

/// The data service's required assets, which all ship with the game.
class SynchronizeRequiredDataCommand : public AbstractSynchronizeRequiredAssetsCommand {
    const ContentServiceInfo& GetContentServiceInfo() const override { return *_applicationModel->DataServiceInfo; }
};

/// A service whose required assets take two frames to bring up to date, and which tells the updater's bar so.
class SynchronizeRequiredBundlesCommand : public AbstractSynchronizeRequiredAssetsCommand {
    const ContentServiceInfo& GetContentServiceInfo() const override { return *_applicationModel->BundleServiceInfo; }
    // Reports 0.5 and then 1. The wait comes before each report, so nothing is dispatched in the
    // frame in which the command starts.
    Routine Synchronize() override {
        for (int frame = 1; frame <= 2; ++frame) {
            co_await EndOfFrame();
            _updaterProgressSignal->Dispatch(static_cast<float>(frame) / 2);
        }
    }
};

/// Marks the end of a synchronisation on the updater's progress, with a value that no progress takes.
class EndOfSynchronizationCommand : public Command {
public:
    static constexpr float kEnd = -1;

    void Execute() override { _updaterProgressSignal->Dispatch(kEnd); }

private:
    Inject<UpdaterProgressSignal> _updaterProgressSignal{this};
};

class ContentCommandsTest : public GameTest {
protected:
    ContentCommandsTest() { StartAtLandingMenu(); }
};

TEST_F(ContentCommandsTest, TheStartDescribesTheServicesAndInitializesTheManager) {
    // The settings change after the game has started, and the existing service descriptions must
    // follow them. An empty port leaves out the colon and an empty root path adds no folder, as
    // the URL below shows.
    BuildInfo::UpdateData(R"({
        "service.wendrix-tessel-pull.data.connect.IdList": ["eu"],
        "service.wendrix-tessel-pull.data.connect.eu.Protocol": "http",
        "service.wendrix-tessel-pull.data.connect.eu.HostId": "localhost",
        "service.wendrix-tessel-pull.data.connect.eu.HostPort": "",
        "service.wendrix-tessel-pull.data.connect.eu.RootPath": "",
        "client.vendric.data.package.default.UseProvider": "ContentManager"})");
    const auto& services = Shared<ApplicationModel>().ContentServiceInfoList;

    // The order matters to the checks below: the data service comes first, the bundle service
    // second.
    ASSERT_EQ(services.size(), 2);
    EXPECT_EQ(services[0]->RootUrl(), "http://localhost/Tarnwick/LOCAL/data/Linux");
    EXPECT_EQ(services[0]->ManifestFileName(), "data.manifest.json.txt");
    EXPECT_EQ(services[1]->Id(), "WendrixTesselPull-bundle");
    EXPECT_TRUE(ContentManager::Instance()->IsInitialized());
}

TEST_F(ContentCommandsTest, EveryDownloadTakesItsTimeLimitFromTheSettings) {
    using namespace std::chrono_literals;
    EXPECT_EQ(Engine::Get<DownloadTimeLimit>().value, 300s) << "not set";
    const std::string key = "client.vendric.app.submodule.quill-vendric-contentmanager.download.default.TimeoutSeconds";
    BuildInfo::UpdateData(Json::Object{{key, std::int64_t{45}}});
    // The command is run again to carry the changed setting into the engine's limit.
    WaitFor(RunCommands<ConfigureContentServicesCommand>());
    EXPECT_EQ(Engine::Get<DownloadTimeLimit>().value, 45s);
}

TEST_F(ContentCommandsTest, TheStaticDataStaysOpenUntilItIsUnloaded) {
    // The promise is kept so that its asset can still be asked, after the unload, whether it is
    // alive.
    const auto load = Shared<IAssetProvider>().LoadStaticDataAsset("Common");
    WaitFor(load);
    WaitFor(RunCommands<UnloadStaticDataBundleCommand>());
    EXPECT_FALSE(load.Value()->IsAlive());
}

TEST_F(ContentCommandsTest, ARequestedSceneReplacesTheScreenWhateverThePayloadSays) {
    WriteBundleFile(dataFolder.Path() / "bundle/hall_scene", {{"Hall.scene.json", R"({"name": "Hall"})"}});
    // Additive is set on purpose against the expected result: the landing menu has to go even so.
    Shared<LoadSceneFromBundleWithDefaultTransitionSignal>().Dispatch({.SceneName = "Hall", .Additive = true});
    game->WaitFor("Hall");
    game->WaitGone("LandingMenu");
}

TEST_F(ContentCommandsTest, ASynchronisationHoldsItsSequenceUntilItsRoutineHasEnded) {
    // The updater's signals belong to the common context, so the commands run there.
    struct SynchronizeSignal : Signal<> {};
    Injector& common = game->WaitFor("Common")->GetComponent<ContextView>()->GetContext()->Injections();
    std::vector<float> journal;
    // Progress and the end mark arrive through the same signal, so their order in the journal is
    // the order in which they happened.
    common.Get<UpdaterProgressSignal>()->Add([&](float fraction) { journal.push_back(fraction); });
    const auto commands = std::make_shared<CommandBinder>(common.shared_from_this());
    // Binds the sequence for the given command and starts it. The second call must take the place
    // of the first binding, or the data command's sequence would add another end mark to the
    // journal.
    const auto synchronize = [&]<class Synchronization> {
        commands->Bind<SynchronizeSignal>().InSequence().To<Synchronization, EndOfSynchronizationCommand>();
        common.Get<SynchronizeSignal>()->Dispatch();
    };

    synchronize.operator()<SynchronizeRequiredDataCommand>();
    game->WaitUntil([&] { return !journal.empty(); }, "the end");
    // With everything shipped there is no progress to report, so the end mark stands alone.
    EXPECT_THAT(journal, testing::ElementsAre(EndOfSynchronizationCommand::kEnd));

    journal.clear();
    synchronize.operator()<SynchronizeRequiredBundlesCommand>();
    // Checked right after the dispatch, before another frame: an end mark here would mean that the
    // sequence had not waited for the routine.
    EXPECT_THAT(journal, testing::IsEmpty());
    game->WaitUntil([&] { return journal.size() == 3; }, "the end");
    // The two frames give 1/2 and 2/2, and the end mark of -1 follows only after the routine has
    // returned.
    EXPECT_THAT(journal, testing::ElementsAre(0.5F, 1.F, EndOfSynchronizationCommand::kEnd));
}

}  // namespace
}  // namespace tarnwick
