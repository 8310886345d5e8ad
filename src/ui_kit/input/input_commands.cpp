/*
 * Runs small input requests that finish within Execute. Blocks go out as a signal, which
 * GlobalInputBlockerMediator counts by sender, while empty listeners go straight to the back
 * button service. State that must outlast a command is kept elsewhere, in the shared listener, the
 * Input object or the player's preferences.
 */
#include "ui_kit/input/input_commands.h"

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "frame/helpers/tarnwick_utils.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/logging/abstract_logger.h"
#include "frame/native/device_info.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {

namespace {

// Higher than kBlockedInputPriority, which is 100, so this listener gets the press even while
// input is blocked.
constexpr int kEmptyListenerPriority = 1000;
constexpr std::string_view kPermissionsAlertShownKey = "PermissionsAlertShown";

/// Outlives the commands, so that one can remove what another added.
struct SharedListener {
    Action EmptyBackButtonListener{[] {}};
};

}  // namespace

void SetGlobalInputBlockingCommand::Execute() {
    const InputBlockerSender sender = InputSender();
    // The mediator ignores None, so a request without a sender must become Global to have any
    // effect. Block and release map alike and therefore match.
    _inputBlockingChangeSignal->Dispatch(sender == InputBlockerSender::None ? InputBlockerSender::Global : sender,
                                         InputBlocked());
}

InputBlockerSender SetGlobalInputBlockingCommand::InputSender() const {
    return _inputSender ? *_inputSender : InputBlockerSender::None;
}

void SetEmptyBackButtonListenerCommand::Execute() {
    const Action& listener = Engine::Get<SharedListener>().EmptyBackButtonListener;
    if (MustRegister()) {
        // Every run adds another entry, so two additions need two removals before the back button
        // works again.
        _backButtonPressedService->Register(listener, "EmptyBackButtonListenerCommand", kEmptyListenerPriority);
    } else {
        _backButtonPressedService->UnregisterLatest(listener);
    }
}

void SetMultiTouchCommand::SetMultiTouch(bool enabled) {
    Engine::Get<Input>().MultiTouchEnabled = enabled;
    _logger->LogInfo("MultiTouch Enabled: {0}", enabled ? "True" : "False");
}

void ShowAndroidPermissionsAlertCommand::Execute() {
    if (PlayerPrefsUtils::GetBool(kPermissionsAlertShownKey) ||
        AndroidVersionUtils::SystemHandlesDangerousPermissionsDialogs()) {
        return;
    }
    // Stored before the alert is dispatched, so it is not shown again even if the player leaves
    // without answering.
    PlayerPrefsUtils::SetBool(kPermissionsAlertShownKey, true);
    _showNativeAlertSignal->Dispatch({.Title = _localizationManager->GetString("ID_PERMISSION_ALERT_TITLE"),
                                      .Body = _localizationManager->GetString("ID_PERMISSION_ALERT_BODY"),
                                      .Button1 = _localizationManager->GetString("ID_PERMISSION_ALERT_BUTTON")});
}

}  // namespace tarnwick
