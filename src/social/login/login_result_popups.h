#pragma once

#include "ui_kit/popups/popup_commands.h"

namespace tarnwick {

struct FacebookConfigureLandingLoginSignal;
struct FacebookConfigureSettingsLoginSignal;
struct LandingPlaySignal;
struct ReloadSagaMapSignal;

/// Tells that the sign-in on the landing menu failed, and offers another try.
class AddFacebookLoginFailedAtLandingPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<FacebookConfigureLandingLoginSignal> _retrySignal{this};
};

/// Tells that the sign-in from the options failed, and offers another try.
class AddFacebookLoginFailedAtSettingsPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<FacebookConfigureSettingsLoginSignal> _retrySignal{this};
};

/// Welcomes the player signed in on the landing menu; its button starts play.
class AddFacebookLoginSucceededLandingPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<LandingPlaySignal> _landingPlaySignal{this};
};

/// Tells that the guest's progress now belongs to the social account.
class AddFacebookLoginSucceededSettingsFreshAccountPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

/// Tells that the social account's own progress has been loaded; its button shows it on the map.
class AddFacebookLoginSucceededSettingsMergedAccountPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;

private:
    Inject<ReloadSagaMapSignal> _reloadSagaMapSignal{this};
};

/// Tells that signing out needs a connection.
class AddFacebookLogoutConnectionNeededPopupCommand : public AddPopupCommand {
protected:
    PopupRequest GetPayload() override;
};

}  // namespace tarnwick
