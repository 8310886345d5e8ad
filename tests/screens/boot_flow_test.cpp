/*
 * Starts the game whole or with one scene or asset lost, and follows it to the landing menu, to a
 * fatal error or back to the menu through a reload. StartWithout swaps in an asset provider that
 * renames the lost id, so that the load fails inside the ordinary provider, and a device that
 * records fatal errors. Tests that expect a reload take hold of the old menu first and wait for it
 * to go, since the old one could otherwise pass for the new.
 */
#include "content/provider/bundle_asset_provider.h"
#include "driver/object_query.h"
#include "engine/audio/audio.h"
#include "engine/audio/playlist_controller.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"
#include "frame/lifecycle/application_model.h"
#include "frame/lifecycle/application_signals.h"
#include "profile/profile_signals.h"
#include "screens/landing/splash_screen.h"
#include "support/game_test.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/flow/transition_commands.h"
#include "ui_kit/input/input_commands.h"

namespace tarnwick {

namespace {

/// An installation that has lost one scene or asset.
class DamagedAssetProvider : public AssetProvider {
public:
    explicit DamagedAssetProvider(std::string lost) : _lost(std::move(lost)) {}

    Promise<> LoadScene(const std::string& id) override { return AssetProvider::LoadScene(Damaged(id)); }

    Promise<> LoadSceneAdditive(const std::string& id, bool autoCleanup) override {
        return AssetProvider::LoadSceneAdditive(Damaged(id), autoCleanup);
    }

private:
    Promise<std::shared_ptr<Asset>> LoadAssetOfType(const std::string& id, const std::string& bundleId,
                                                    AssetType type) override {
        return AssetProvider::LoadAssetOfType(Damaged(id), bundleId, type);
    }

    // Matches the end of the id, so a path before the name does not matter. With "SagaMap" lost,
    // "SagaMap" becomes "SagaMap_lost" while "SagaMapAudio" is left as it is. An empty name would
    // damage every id.
    std::string Damaged(const std::string& id) const { return id.ends_with(_lost) ? id + "_lost" : id; }

    std::string _lost;
};

struct WatchedDevice : Device {
    // Keeps the text alone, in order of arrival, so that a test can count the messages as well as
    // read them.
    void ShowFatalError(const std::string& /*title*/, const std::string& text) override { fatalErrors.push_back(text); }

    std::vector<std::string> fatalErrors;
};

class BootFlowTest : public GameTest {
protected:
    void StartWithout(const std::string& lost) {
        Start([&] {
            Engine::Provide<Device>(device);
            PrepareGame();
            auto& bindOnce = Engine::Get<ApplicationBindings>().once;
            // The capture copies the function that the reference stands for, so the new one holds
            // the old. Captured by reference, it would call itself without end.
            bindOnce = [bindOnce, lost](Injector& injector) {
                bindOnce(injector);
                // Bound after the game's own bindings have run, so that the damaged provider is
                // the one that stands when the scene below starts loading.
                injector.Bind<IAssetProvider>().ToValue(std::make_shared<DamagedAssetProvider>(lost)).CrossContext();
            };
            LoadScene("Startup");
        });
        game->Logs().Allow("_lost");
        game->Logs().Allow(lost);
    }

    std::shared_ptr<WatchedDevice> device = std::make_shared<WatchedDevice>();
};

TEST_F(BootFlowTest, StartUpEndsUnderTheSplashAndTheLandingMenuHasMusicAndClicks) {
    Start();
    bool wasStartUpOver = false;
    // Added right after the start, before the splash can end, and it notes the state at that very
    // moment. Asking after the menu has appeared would not show which of the two came first.
    FindComponent<SplashScreenView>()->OnSplashComplete.Add(
        [&] { wasStartUpOver = Shared<ApplicationModel>().Initialized(); });
    WaitForLandingMenu();
    EXPECT_TRUE(wasStartUpOver);
    EXPECT_EQ(Audio::FindPlaylistController("CommonPlaylistController")->PlaylistName(), "LandingMenu");

    // With its commands removed, the tap still makes its click but no longer leaves the menu whose
    // sound is counted.
    Shared<LandingPlaySignal>().BoundChains().Clear();
    game->Tap("Buttons/Play");
    EXPECT_EQ(Audio::Get().VoiceCount("Click"), 1);
}

TEST_F(BootFlowTest, ASplashThatEndsBeforeAnythingIsLoadedJoinsTheOneLoadOfTheCover) {
    Start();
    // Ends the splash by hand straight after the start. If this began a load of its own beside the
    // one under way, two covers or two common scenes would be found below.
    FindComponent<SplashScreenView>()->OnSplashComplete.Dispatch();

    WaitForLandingMenu();
    EXPECT_EQ(FindObjects("LoadingScreen").size(), 1);
    EXPECT_EQ(FindObjects("Common").size(), 1);
}

TEST_F(BootFlowTest, AFailedStepOfStartUpTellsThePlayerOnceAndEndsTheGame) {
    for (const std::string lost : {"LoadingScreen", "CommonViews", "CommonAudio", "LandingMenu", "LandingMenuAudio"}) {
        SCOPED_TRACE(lost);
        // The device is shared by all the rounds, so messages of the round before would otherwise
        // be counted in this one.
        device->fatalErrors.clear();
        StartWithout(lost);
        game->IgnoresQuit = true;
        game->Wait(5);

        EXPECT_EQ(Engine::ExitCode(), EXIT_FAILURE);
        // ElementsAre with one matcher also fails on a second message, for which the five seconds
        // above leave time.
        EXPECT_THAT(device->fatalErrors, testing::ElementsAre(testing::HasSubstr("_lost")));
    }
}

TEST_F(BootFlowTest, AFailedProfileOpensTheCoverOnItsMessageAndLetsThePlayerTryAgain) {
    StartAtLandingMenu();
    // Leaves the screen covered and input blocked, the state from which the failure has to bring
    // up a message whose button can be pressed.
    WaitFor(RunCommands<EnableGlobalInputBlockingCommand, TransitionOutCommand>());
    Shared<InitializePlayerProfileFailedSignal>().Dispatch(SaveProblem::Unknown);

    game->Tap("CommonViews/**/text=OK");
    WaitForLandingMenu();
}

TEST_F(BootFlowTest, AFailedLoadBehindTheCoverReturnsToTheLandingMenu) {
    // Each lost id is paired with the command whose load it breaks, and the command's name makes
    // up the expected log line, as in "LoadEconomyBarCommand failed".
    for (const auto& [lost, command] : {std::pair{"EconomyBar", "LoadEconomyBarCommand"},
                                        {"SagaMap", "LoadSagaMapCommand"},
                                        {"SagaMapAudio", "LoadSagaMapAudioCommand"}}) {
        SCOPED_TRACE(lost);
        StartWithout(lost);
        game->Logs().Expect(std::string(command) + " failed");
        // A map that has loaded without its sounds starts after the reload has cleared the profile.
        game->Logs().Allow("InitSagaMapCommand failed: No player profile");
        WaitForLandingMenu();
        CompleteTutorial();
        game->Tap("Buttons/Play");
        const auto oldMenu = FindObject("LandingMenu");

        // The handle turns false once its object is destroyed. Only then does waiting for the
        // landing menu mean the reloaded one.
        game->WaitUntil([&] { return !oldMenu; }, "the old menu to go");
        WaitForLandingMenu();
        game->Quit();
    }
}

TEST_F(BootFlowTest, TheReloadReturnsToTheLandingMenuEvenFromThere) {
    StartAtLandingMenu();
    const auto oldMenu = FindObject("LandingMenu");
    const auto oldViews = FindObject("CommonViews");
    Shared<ReloadLandingMenuSignal>().Dispatch();

    game->WaitUntil([&] { return !oldMenu; }, "the old menu to go");
    WaitForLandingMenu();
    // The common views are replaced along with the menu: the old ones are gone and exactly one new
    // set stands in their place.
    EXPECT_FALSE(oldViews);
    EXPECT_EQ(FindObjects("CommonViews").size(), 1);
}

}  // namespace

}  // namespace tarnwick
