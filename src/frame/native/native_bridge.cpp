/*
 * Passes the game's calls on to the engine's Device in the form that it takes. Where an answer
 * comes later, the caller gives an object name and a method name, which the device gets as a pair.
 * Only IsDeviceMusicPlaying answers without the device.
 */
#include "frame/native/native_bridge.h"

#include "engine/engine.h"
#include "engine/platform/device.h"

namespace tarnwick::NativeBridge {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void ShowAlert(const std::string& title, const std::string& body, const std::string& button1,
               const std::string& button2, const std::string& button3, const std::string& callbackObj,
               const std::string& callbackFunc, bool cancelable, UIAlertViewStyle uiAlertViewStyle,
               UIKeyboardType uiKeyboardType) {
    // All three button texts are passed, empty ones included, so their positions stay fixed.
    Engine::Get<Device>().ShowAlert({
        .title = title,
        .body = body,
        .buttons = {button1, button2, button3},
        .onClosed = {callbackObj, callbackFunc},
        .cancelable = cancelable,
        .style = static_cast<int>(uiAlertViewStyle),
        .keyboardType = static_cast<int>(uiKeyboardType),
    });
}

void RegisterDeviceMusicEventCallback(const std::string& objectName, const std::string& method) {
    Engine::Get<Device>().WatchMusicEvents({objectName, method});
}

bool IsDeviceMusicPlaying() {
    // A fixed answer, so a music event reports that nothing is playing.
    return false;
}

void SetAudioFocus(bool hasFocus) {
    Engine::Get<Device>().SetAudioFocus(hasFocus);
}

void ScheduleNotification(const std::string& text, std::int64_t ticksFromNow) {
    // The division cuts off fractions: 25,000,000 ticks give 2 seconds, and less than a second
    // gives 0.
    Engine::Get<Device>().ScheduleNotification(text, std::chrono::seconds(ticksFromNow / kTicksPerSecond));
}

void ClearNotifications() {
    Engine::Get<Device>().ClearNotifications();
}

std::string GetPreferredLanguage() {
    return Engine::Get<Device>().PreferredLanguage();
}

bool DeviceHasTorch() {
    return Engine::Get<Device>().HasTorch();
}

void ShareInformation(const std::string& text, const std::string& url, const std::string& photoID) {
    // An absolute `photoID` would replace the data folder; an empty `url` still leaves the line
    // break.
    Engine::Get<Device>().Share(text + "\n" + url, Engine::Options().dataFolder / photoID);
}

}  // namespace tarnwick::NativeBridge
