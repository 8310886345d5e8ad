#pragma once

#include <cstdint>
#include <string>

/// The game's road to the device's own dialogs, sound and sharing. On a desktop the actions do nothing.
namespace tarnwick::NativeBridge {

enum class UIAlertViewStyle {
    UIAlertViewStyleDefault = 0,
    UIAlertViewStyleSecureTextInput = 1,
    UIAlertViewStylePlainTextInput = 2,
    UIAlertViewStyleLoginAndPasswordInput = 3,
};

enum class UIKeyboardType {
    UIKeyboardTypeDefault = 0,
    UIKeyboardTypeASCIICapable = 1,
    UIKeyboardTypeNumbersAndPunctuation = 2,
    UIKeyboardTypeURL = 3,
    UIKeyboardTypeNumberPad = 4,
    UIKeyboardTypePhonePad = 5,
    UIKeyboardTypeNamePhonePad = 6,
    UIKeyboardTypeEmailAddress = 7,
    UIKeyboardTypeDecimalPad = 8,
    UIKeyboardTypeTwitter = 9,
    UIKeyboardTypeWebSearch = 10,
};

/// When the alert closes, the method `callbackFunc` of the scene object `callbackObj` receives the pressed button's
/// index as text.
void ShowAlert(const std::string& title, const std::string& body, const std::string& button1,
               const std::string& button2, const std::string& button3, const std::string& callbackObj,
               const std::string& callbackFunc, bool cancelable, UIAlertViewStyle uiAlertViewStyle,
               UIKeyboardType uiKeyboardType);

void RegisterDeviceMusicEventCallback(const std::string& objectName, const std::string& method);
/// No platform reports other programs' music, so the game's sound never gives way to it.
bool IsDeviceMusicPlaying();
void SetAudioFocus(bool hasFocus);

/// A tick is 100 nanoseconds; the delay is cut to whole seconds.
void ScheduleNotification(const std::string& text, std::int64_t ticksFromNow);
void ClearNotifications();

std::string GetPreferredLanguage();
bool DeviceHasTorch();
/// `photoID` names a PNG file in the data folder.
void ShareInformation(const std::string& text, const std::string& url, const std::string& photoID);

}  // namespace tarnwick::NativeBridge
