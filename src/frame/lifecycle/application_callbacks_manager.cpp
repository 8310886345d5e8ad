/*
 * Carries events between the device and the application's signals. PostConstruct gives the device
 * this node's name and a method name for music events, and starts listening for alert requests.
 * ShowAlert sends a request out with the same kind of return address, and the button text that
 * comes back leaves as a number on the closed signal.
 */
#include "frame/lifecycle/application_callbacks_manager.h"

#include <charconv>

#include "engine/reflect/fields.h"
#include "frame/native/native_bridge.h"

namespace tarnwick {

namespace {

// Both names serve in Describe and in the calls to the device, which must agree for a message to
// arrive.
constexpr const char* kMusicEventMessage = "OnDeviceMusicEvent";
constexpr const char* kAlertClosedMessage = "NativeAlertClosedCallback";

}  // namespace

void ApplicationCallbacksManager::Describe(Fields& fields) {
    fields.Method(kMusicEventMessage, this, &ApplicationCallbacksManager::OnDeviceMusicEvent);
    fields.Method("OnOrvaneReferralStoreClosed", this, &ApplicationCallbacksManager::OnOrvaneReferralStoreClosed);
    fields.Method(kAlertClosedMessage, this, &ApplicationCallbacksManager::NativeAlertClosedCallback);
}

void ApplicationCallbacksManager::PostConstruct() {
    NativeBridge::RegisterDeviceMusicEventCallback(Node().name, kMusicEventMessage);
    _showAlertSignal->Add(this, &ApplicationCallbacksManager::ShowAlert);
}

void ApplicationCallbacksManager::ShowAlert(const NativeAlertPayload& payload) {
    NativeBridge::ShowAlert(payload.Title, payload.Body, payload.Button1, payload.Button2, payload.Button3, Node().name,
                            kAlertClosedMessage, payload.Cancelable,
                            static_cast<NativeBridge::UIAlertViewStyle>(payload.UiAlertViewStyle),
                            static_cast<NativeBridge::UIKeyboardType>(payload.UiKeyboardType));
}

void ApplicationCallbacksManager::OnDeviceMusicEvent() {
    _musicPlayingSignal->Dispatch(NativeBridge::IsDeviceMusicPlaying());
}

void ApplicationCallbacksManager::NativeAlertClosedCallback(const std::string& button) {
    // Stays -1 when the text is empty or too large for an int, since from_chars then leaves it
    // untouched.
    int index = -1;
    const char* end = button.data() + button.size();
    // The whole text must be a number: "2" gives 2, but "2x" stops before the end and gives -1.
    const bool isNumber = std::from_chars(button.data(), end, index).ptr == end;
    _alertClosedSignal->Dispatch(isNumber ? index : -1);
}

}  // namespace tarnwick
