#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

/// A dialog of the operating system. An empty button text means no such button.
struct NativeAlertPayload {
    std::string Title;
    std::string Body;
    std::string Button1;
    std::string Button2;
    std::string Button3;
    bool Cancelable = true;
    int UiAlertViewStyle = 0;
    int UiKeyboardType = 0;
};

struct ApplicationPauseSignal : Signal<bool> {};  // true when put away, false when back
struct ApplicationFocusSignal : Signal<bool> {};
struct ApplicationQuitSignal : Signal<> {};
struct ReloadLandingMenuSignal : Signal<> {};
struct NativeMusicPlayingNotificationSignal : Signal<bool> {};
struct OrvaneReferralStoreClosedSignal : Signal<> {};
struct ShowNativeAlertSignal : Signal<NativeAlertPayload> {};
struct NativeAlertClosedSignal : Signal<int> {};  // the button's index, or -1

}  // namespace tarnwick
