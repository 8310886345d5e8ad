/*
 * Declares the options panel and its mediator. The view holds the widgets and the values to show,
 * while the mediator holds the services and signals and writes those values into the view before
 * refreshing it.
 */
#pragma once

#include <string>

#include "di/mediator.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class AgeGateModel;
class Button;
class IAudioSettingsService;
class InAppPurchaseTransactionModel;
class PlayerModel;
class Text;
class Toggle;
struct FacebookConfigureSettingsLoginSignal;
struct FacebookPreLogoutSignal;
struct NativeMusicPlayingNotificationSignal;
struct RequestRestoreInAppPurchasesSignal;
struct RestorePurchasesSucceededSignal;

/// The first panel of the settings: music, sounds, social login, restoring purchases and the player's id.
class OptionsView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    // Reads userId and LoggedInToFacebook, so set both before calling it.
    void RefreshView() override;

    Ref<Toggle> musicToggle;
    Ref<Toggle> sfxToggle;
    // Has two listeners: OptionsMediator starts the login or logout, and the settings popup's
    // mediator closes the popup.
    Ref<Button> socialButton;
    // Wired by the settings popup's mediator, which switches the panels; OptionsMediator does not
    // listen to it.
    Ref<Button> aboutButton;
    Ref<Button> restoreButton;
    Ref<Text> userIdLabel;
    Ref<Text> musicToggleLabel;
    Ref<Text> sfxToggleLabel;
    Ref<Text> socialButtonLabel;
    Ref<Text> aboutButtonLabel;
    Ref<Text> restoreButtonLabel;

    // Holds the Facebook id or a guest's masked identifier, and keeps this default when the player
    // has neither.
    std::string userId = "unknown";
    bool LoggedInToFacebook = false;
};

/// Fills the options panel, and passes its toggles and buttons on to their services.
class OptionsMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void InitUserId();
    // Runs again whenever the native music signal fires, so it has to stay repeatable.
    void InitToggleButtons();
    void UpdateRestoreButton();
    void OnMusicToggled();
    void OnSfxToggled();
    void OnSocialClicked();

    InjectView<OptionsView> _view{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IAudioSettingsService> _audioSettingsService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<InAppPurchaseTransactionModel> _inAppPurchaseTransactionModel{this};
    Inject<FacebookPreLogoutSignal> _facebookPreLogoutSignal{this};
    Inject<FacebookConfigureSettingsLoginSignal> _facebookConfigureSettingsLoginSignal{this};
    Inject<NativeMusicPlayingNotificationSignal> _nativeMusicPlayingNotificationSignal{this};
    Inject<RequestRestoreInAppPurchasesSignal> _requestRestoreInAppPurchasesSignal{this};
    Inject<RestorePurchasesSucceededSignal> _restorePurchasesSucceededSignal{this};
};

}  // namespace tarnwick
