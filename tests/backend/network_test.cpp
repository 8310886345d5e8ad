/*
 * Tests what the game makes of the network around start-up: whether a connection counts as good,
 * when synchronisation is bypassed, how health and version data are fetched, and when a mandatory
 * update keeps the menu away. The tests set the reachability by hand or script a loopback
 * gateway's answers, then run the real commands. Results are read from the shared model, from
 * signals, or from the objects on the screen.
 */
#include "engine/platform/network.h"
#include "backend/backend_signals.h"
#include "backend/gateway_fixture.h"
#include "backend/network/connection_utility.h"
#include "backend/network/synchronization.h"
#include "backend/version/version_commands.h"
#include "backend/version/version_service.h"
#include "config/build_info.h"
#include "di/command_binder.h"
#include "di/context.h"
#include "driver/object_query.h"

namespace tarnwick {
namespace {

using testing::IsEmpty;

class NetworkTest : public GatewayGameTest {
protected:
    void BootToLandingMenu() {
        Boot();
        WaitForLandingMenu();
    }

    /// Runs one check to its end, and tells every outcome heard.
    std::string Check(float timeout, bool allowCarrier = false) {
        auto& connection = Shared<ConnectionUtility>();
        const Tracked listener;
        std::string heard;
        connection.GoodInternetConnection.Add(&listener, [&] { heard += "good"; });
        connection.BadInternetConnection.Add(&listener, [&] { heard += "bad"; });
        connection.CheckNetworkConnection(timeout, allowCarrier);
        AwaitNetwork([&] { return !heard.empty(); });
        // Two more frames give a second outcome the chance to arrive. It would be appended, as in
        // "goodbad", and fail the caller's comparison.
        game->Step(2);
        return heard;
    }
};

TEST_F(NetworkTest, WithoutABackendTheReachabilityDecidesAtOnce) {
    BootToLandingMenu();
    EXPECT_FALSE(Shared<ConnectionUtility>().TestConnection());
    EXPECT_EQ(Check(0, true), "bad");

    Engine::Get<Network>().SetReachability(NetworkReachability::CarrierDataNetwork);
    EXPECT_TRUE(Shared<ConnectionUtility>().TestConnection());
    // The network is the same for both checks; the argument that allows a carrier network alone
    // turns "bad" into "good".
    EXPECT_EQ(Check(0, false), "bad");
    EXPECT_EQ(Check(0, true), "good");
}

TEST_F(NetworkTest, TheProbeAlwaysAnswers) {
    OpenGateway();
    BootToLandingMenu();
    EXPECT_TRUE(Shared<ConnectionUtility>().TestConnection()) << "a loopback gateway needs no network";
    EXPECT_EQ(Check(600), "good");

    // The resolver refuses this name without asking anybody.
    BuildInfo::UpdateData(R"({"client.vendric.app.NetworkProbeHost": "no..host"})");
    EXPECT_EQ(Check(600), "bad");
    EXPECT_EQ(Check(0), "bad");
}

TEST_F(NetworkTest, TheBypassEndsTheSynchronisationOnlyWhenOffline) {
    BootToLandingMenu();
    int completions = 0;
    const Tracked listener;
    const auto completed = std::make_shared<SynchronizationCompletedSignal>();
    completed->Add(&listener, [&] { ++completions; });
    // Bound as a value, so that the command dispatches the very instance whose completions are
    // counted here.
    Injector::CrossContext().Bind<SynchronizationCompletedSignal>().ToValue(completed);

    // Offline, the command completes the synchronisation and fails its run. Over the carrier
    // network it resolves and completes nothing, so the count stays at 1.
    const Promise<> offline = RunCommands<BypassSynchronizationIfNoNetworkCommand>();
    Engine::Get<Network>().SetReachability(NetworkReachability::CarrierDataNetwork);
    WaitFor(RunCommands<BypassSynchronizationIfNoNetworkCommand>());
    EXPECT_TRUE(offline.IsFailed());
    EXPECT_EQ(completions, 1);
}

TEST_F(NetworkTest, TheUpdatersBarNeverMovesBack) {
    BootToLandingMenu();
    Injector& common = game->WaitFor("Common")->GetComponent<ContextView>()->GetContext()->Injections();
    const auto progress = common.Get<UpdaterProgressSignal>();

    // The bar is brought up by its command, as a binding text would run it.
    struct ShowUpdaterRequestedSignal : Signal<> {};
    const auto commands = std::make_shared<CommandBinder>(common.shared_from_this());
    commands->Bind<ShowUpdaterRequestedSignal>().To<ShowUpdaterUICommand>();

    // Progress sent while no bar is up shows nothing and is not remembered: the bar later reads
    // 50%, not 90%.
    progress->Dispatch(0.9F);
    EXPECT_THAT(FindObjects("Updater"), IsEmpty());
    common.Get<ShowUpdaterRequestedSignal>()->Dispatch();
    progress->Dispatch(0.5F);
    // A step back from 0.5 to 0.4 must leave the text at 50%.
    progress->Dispatch(0.4F);
    game->ExpectText("Updater", "50%");
    common.Get<HideUpdaterPopupSignal>()->Dispatch();
    game->WaitGone("Updater");
}

TEST_F(NetworkTest, AFailedHealthCheckGoesOnButMissingVersionDataDoesNot) {
    OpenGateway();
    BootToLandingMenu();
    const BackendModel& model = Shared<BackendModel>();
    const std::string route = "GET /version/" + BuildInfo::AppVersionId() + "/platform/linux";

    // Two answers, because the health check and the version request both ask for this route.
    gateway->Intercept(route, Reply(200, R"({"latest_data_version": "4", "latest_client_version": "2.1"})"), 2);
    const Promise<> healthy = RunCommands<CheckHealthCommand, GetVersionDataCommand>();
    AwaitNetwork([&] { return healthy.IsResolved(); });
    EXPECT_TRUE(model.Alive);
    EXPECT_EQ(model.LatestDataVersion, "4");
    EXPECT_EQ(model.LatestClientVersion, "2.1");

    // Both commands get the 503. The failed health check only clears Alive and lets the run go on;
    // the missing version data is what fails it.
    gateway->Intercept(route, Reply(503), 2);
    game->Logs().Expect("StatusCode=503");
    const Promise<> down = RunCommands<CheckHealthCommand, GetVersionDataCommand>();
    AwaitLog("StatusCode=503");
    EXPECT_FALSE(model.Alive);
    EXPECT_TRUE(down.IsFailed());
}

TEST_F(NetworkTest, AForcedUpdateHoldsStartUp) {
    OpenGateway();
    // A minimum far above the running version makes the update mandatory.
    settings["client.vendric.app.MinimumVersionId"] = "99.0.0";
    Boot();
    game->ExpectText("MandatoryUpdate", "out of date");
    // Gives the landing menu ample time to appear, since its absence right after the popup would
    // prove little.
    game->Wait(10);
    EXPECT_THAT(FindObjects("LandingMenu"), IsEmpty());
    EXPECT_THAT(FindObjects("MandatoryUpdate/**/Update"), IsEmpty()) << "no store page is configured";

    settings["client.vendric.app.GooglePlayStoreURL"] = "https://store.test/tarnwick";
    // Settings are written to the data folder by Boot, so the store page takes effect only in a
    // new game.
    Boot();
    game->Aim("MandatoryUpdate/**/Update");
}

}  // namespace
}  // namespace tarnwick
