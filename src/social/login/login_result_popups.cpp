/*
 * Each GetPayload here answers with a finished popup request, built from localized texts and the
 * signals that its buttons dispatch. Two local helpers do the shared work: Button makes a closing
 * button with an optional signal, and Popup wraps title, body and buttons into a generic popup.
 * The commands differ in their texts, in whether the popup can be closed from outside, and in what
 * a button sets off: a retry, play, a map reload or nothing further.
 */
#include "social/login/login_result_popups.h"

#include "sagamap/sagamap_signals.h"
#include "signals/social_signals.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {

namespace {

// Without a signal the button has nothing to dispatch, which is how the plain OK buttons are made.
std::shared_ptr<GenericPopupButtonModel> Button(std::string label, std::shared_ptr<Signal<>> signal = {}) {
    auto button = ClosingButton(std::move(label));
    button->SignalToDispatch = std::move(signal);
    return button;
}

// A non-empty id also marks the request unique; the failure popups pass none and are not marked.
// The id is copied into Id, not moved, because Unique still reads it afterwards.
PopupRequest Popup(std::string title, std::string body, PopupButtons buttons, bool isClosable, std::string id = {}) {
    return MakePopup({.AssetReference = PopupAssetReferences::GenericPopup,
                      .Data = std::make_shared<GenericPopupModel>(std::move(title), std::move(body), std::move(buttons),
                                                                  nullptr, isClosable),
                      .Id = id,
                      .Unique = !id.empty(),
                      .AllowCloseWhenClickingOutside = isClosable});
}

}  // namespace

PopupRequest AddFacebookLoginFailedAtLandingPopupCommand::GetPayload() {
    return Popup("", Localized("ID_LANDING_FBFAIL_RETRY"),
                 {Button(Localized("ID_OK")), Button(Localized("ID_LANDING_FBFAIL_RETRY_BTN"), _retrySignal.Shared())},
                 true);
}

PopupRequest AddFacebookLoginFailedAtSettingsPopupCommand::GetPayload() {
    return Popup("", Localized("ID_LANDING_FBFAIL_RETRY"),
                 {Button(Localized("ID_OK")), Button(Localized("ID_LANDING_FBFAIL_RETRY_BTN"), _retrySignal.Shared())},
                 true);
}

// Not closable, so a click outside does not dismiss it and skip the signal that starts play.
PopupRequest AddFacebookLoginSucceededLandingPopupCommand::GetPayload() {
    return Popup(Localized("ID_LANDING_FBSUCCESS_TITLE"), Localized("ID_LANDING_FBSUCCESS_BODY"),
                 {Button(Localized("ID_CONTINUE"), _landingPlaySignal.Shared())}, false, "fbLoginSucceededLanding");
}

PopupRequest AddFacebookLoginSucceededSettingsFreshAccountPopupCommand::GetPayload() {
    return Popup(Localized("ID_LANDING_FBSUCCESS_TITLE"), Localized("ID_LANDING_FBSUCCESS_BODY"),
                 {Button(Localized("ID_CONTINUE"))}, false, "fbLoginSucceededSettingsFreshAccount");
}

PopupRequest AddFacebookLoginSucceededSettingsMergedAccountPopupCommand::GetPayload() {
    return Popup(Localized("ID_SETTINGS_FBSUCCESS_MERGED_TITLE"), Localized("ID_SETTINGS_FBSUCCESS_MERGED_BODY"),
                 {Button(Localized("ID_CONTINUE"), _reloadSagaMapSignal.Shared())}, false,
                 "fbLoginSucceededSettingsMergedAccount");
}

PopupRequest AddFacebookLogoutConnectionNeededPopupCommand::GetPayload() {
    return Popup(Localized("ID_LOGOUT_CONNECTION_NEEDED_TITLE"), Localized("ID_LOGOUT_CONNECTION_NEEDED_BODY"),
                 {Button(Localized("ID_OK"))}, true);
}

}  // namespace tarnwick
