/*
 * Checks who gets input and how outside events reach the game: blocks laid by several senders,
 * competing back button listeners, a permissions alert and the application's own state changes.
 * Each test starts at the landing menu, then dispatches signals, runs commands or calls the
 * engine. Results are read from whether a touch can reach the Play button, from the active back
 * listener's id, or from a log filled by listeners.
 */
#include "driver/object_query.h"
#include "engine/platform/device.h"
#include "engine/scene/messages.h"
#include "engine/scene/world.h"
#include "frame/lifecycle/application_signals.h"
#include "support/game_test.h"
#include "ui_kit/input/back_button.h"
#include "ui_kit/input/input_commands.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

using testing::ElementsAre;

class InputTest : public GameTest {
protected:
    // The Play button has to be present, so this works only with the landing menu open. It has a
    // reachable point only when nothing blocks touches to it.
    static bool IsInputFree() { return ReachOf(FindObjects("Buttons/Play").at(0)).Point.has_value(); }

    // With no active listener a default info stands in, and its empty Id is what the tests take
    // for nobody.
    static std::string BackListenerId() {
        return Shared<IBackButtonPressedService>().ActiveListenerInfo().value_or(BackButtonListenerInfo()).Id;
    }
};

/// A device that leaves permissions to the game.
struct OldDevice : Device {
    // Level 22 is the last one before Android began to ask for permissions at run time.
    int ApiLevel() const override { return 22; }
    // Keeps the alert instead of showing it, so the test can count alerts and answer one through
    // its onClosed target.
    void ShowAlert(const SystemAlert& alert) override { alerts.push_back(alert); }

    std::vector<SystemAlert> alerts;
};

TEST_F(InputTest, StaysBlockedUntilTheLastSenderReleasesAndBlocksAreNotCounted) {
    StartAtLandingMenu();
    auto& block = Shared<EnableGlobalInputBlockingSignal>();
    auto& release = Shared<DisableGlobalInputBlockingSignal>();

    Shared<InputBlockingChangeSignal>().Dispatch(InputBlockerSender::None, true);
    EXPECT_TRUE(IsInputFree());

    // The default sender blocks twice, yet the one release in the command below clears it.
    // Onboarding releases its own block, and CurrencyAnimation never had one, so its release
    // changes nothing. The buyout block is then the last, and input stays blocked until it goes
    // too.
    block.Dispatch();
    block.Dispatch();
    block.Dispatch(InputBlockerSender::Onboarding);
    RunCommands<EnableBuyoutInputBlockingCommand, DisableGlobalInputBlockingCommand>();
    release.Dispatch(InputBlockerSender::Onboarding);
    release.Dispatch(InputBlockerSender::CurrencyAnimation);
    EXPECT_FALSE(IsInputFree());
    EXPECT_EQ(BackListenerId(), "GlobalInputSender-Global");

    RunCommands<DisableBuyoutInputBlockingCommand>();
    EXPECT_TRUE(IsInputFree());
    EXPECT_EQ(BackListenerId(), "");
}

TEST_F(InputTest, TheBackButtonGoesToTheHighestThenLatestLivingListenerOrElseAsksToQuit) {
    StartAtLandingMenu();
    auto& back = Shared<IBackButtonPressedService>();
    std::string heard;
    Shared<QuitApplicationConfirmationSignal>().Add([&] { heard += 'q'; });
    auto owner = std::make_unique<Tracked>();
    // Kept in a variable because UnregisterLatest needs the same action again to find the
    // listener. The same holds for `lowest`.
    const Action later([&] { heard += 'c'; });
    back.Register({owner.get(), [&] { heard += 'b'; }}, "b", 99);
    back.Register(later, "c", 99);
    const Action lowest([&] { heard += 'a'; });
    back.Register(lowest, "a", 0);

    // Two empty listeners are added and one removed, so one is left to swallow the press. Unlike
    // input blocks, these are counted.
    RunCommands<AddEmptyBackButtonListenerCommand, AddEmptyBackButtonListenerCommand,
                RemoveEmptyBackButtonListenerCommand>();
    game->Back();
    EXPECT_EQ(heard, "");

    // With the last empty listener gone, c answers first as the later of the two at 99.
    // Unregistering it leaves b, destroying b's owner silences b without an unregister call, a at
    // 0 comes next, and with no listener left the quit question is asked.
    Shared<RemoveEmptyBackButtonListenerSignal>().Dispatch();
    game->Back();
    back.UnregisterLatest(later);
    game->Back();
    owner.reset();
    game->Back();
    back.UnregisterLatest(lowest);
    game->Back();
    EXPECT_EQ(heard, "cbaq");
}

TEST_F(InputTest, OnlyAnOldDeviceGetsThePermissionsAlertOnceAndItsAnswerComesBack) {
    StartAtLandingMenu();
    RunCommands<ShowAndroidPermissionsAlertCommand>();
    const auto device = std::make_shared<OldDevice>();
    Engine::Provide<Device>(device);

    // The earlier run, on the device that the game started with, must not use up the alert. The
    // old device still gets one, and just one, from these two runs.
    RunCommands<ShowAndroidPermissionsAlertCommand, ShowAndroidPermissionsAlertCommand>();
    ASSERT_EQ(device->alerts.size(), 1);
    EXPECT_EQ(device->alerts[0].title, "Before you begin");

    std::vector<int> answers;
    Shared<NativeAlertClosedSignal>().Add([&](int button) { answers.push_back(button); });
    const MessageTarget target = device->alerts[0].onClosed;
    // The answer comes back as text to a named object and method. Only "2" is a whole number that
    // fits an int; the empty text, the trailing letter and the number too large each give -1.
    for (const char* answer : {"2", "", "1x", "99999999999"}) {
        SendMessage(FindObject(target.objectName), target.method, answer);
    }
    EXPECT_THAT(answers, ElementsAre(2, -1, -1, -1));
}

TEST_F(InputTest, TheApplicationsEventsBecomeSignals) {
    StartAtLandingMenu();
    std::vector<std::string> heard;
    Shared<ApplicationPauseSignal>().Add([&](bool paused) { heard.emplace_back(paused ? "paused" : "resumed"); });
    Shared<ApplicationFocusSignal>().Add([&](bool focused) { heard.emplace_back(focused ? "focused" : "blurred"); });
    Shared<NativeMusicPlayingNotificationSignal>().Add([&] { heard.emplace_back("music"); });
    Shared<OrvaneReferralStoreClosedSignal>().Add([&] { heard.emplace_back("store"); });
    Shared<ApplicationQuitSignal>().Add([&] { heard.emplace_back("quit"); });

    Engine::Current().SetFocused(false);
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    // These two events arrive by object and method name, with an argument that has no effect on
    // the signal.
    SendMessage(FindObject("ApplicationCallbacks"), "OnDeviceMusicEvent", "ignored");
    SendMessage(FindObject("ApplicationCallbacks"), "OnOrvaneReferralStoreClosed", "ignored");
    game->Quit();

    EXPECT_THAT(heard, ElementsAre("blurred", "paused", "resumed", "music", "store", "quit"));
}

}  // namespace

}  // namespace tarnwick
