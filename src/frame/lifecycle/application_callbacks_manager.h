/*
 * Joins the engine and the device to the rest of the application through injected signals. Engine
 * events and device messages go out as dispatches, while alert requests come in through a signal.
 * Alert requests and music events are served only once PostConstruct has run.
 */
#pragma once

#include "di/view_registration.h"
#include "frame/lifecycle/application_signals.h"

namespace tarnwick {

/// Turns the engine's application events, and the messages that the device sends to its object, into signals.
class ApplicationCallbacksManager : public ContextComponent {
public:
    void Describe(Fields& fields) override;
    void PostConstruct() override;

private:
    void OnApplicationPause(bool paused) override { _pauseSignal->Dispatch(paused); }
    void OnApplicationFocus(bool focused) override { _focusSignal->Dispatch(focused); }
    void OnApplicationQuit() override { _quitSignal->Dispatch(); }

    void ShowAlert(const NativeAlertPayload& payload);
    void OnDeviceMusicEvent();
    void OnOrvaneReferralStoreClosed() { _referralStoreClosedSignal->Dispatch(); }
    void NativeAlertClosedCallback(const std::string& button);

    Inject<ApplicationPauseSignal> _pauseSignal{this};
    Inject<ApplicationFocusSignal> _focusSignal{this};
    Inject<ApplicationQuitSignal> _quitSignal{this};
    Inject<NativeMusicPlayingNotificationSignal> _musicPlayingSignal{this};
    Inject<OrvaneReferralStoreClosedSignal> _referralStoreClosedSignal{this};
    // The one signal here that is listened to; the others are dispatched.
    Inject<ShowNativeAlertSignal> _showAlertSignal{this};
    Inject<NativeAlertClosedSignal> _alertClosedSignal{this};
};

}  // namespace tarnwick
