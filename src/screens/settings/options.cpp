/*
 * Fills the options panel and forwards its input. OnRegister hands the view its localization
 * manager, user id and login state, sets up the toggles and buttons, and initializes and refreshes
 * the view at the end, when the values it shows are in place. Later signals set the toggles and
 * the restore button again.
 */
#include "screens/settings/options.h"

#include "config/build_info.h"
#include "economy/ledger/purchase_ledger.h"
#include "economy/store/store_signals.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/composite_format.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "signals/social_signals.h"
#include "ui_kit/audio/audio_settings.h"

namespace tarnwick {

void OptionsView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("musicToggle", musicToggle);
    fields.Add("sfxToggle", sfxToggle);
    fields.Add("socialButton", socialButton);
    fields.Add("aboutButton", aboutButton);
    fields.Add("restoreButton", restoreButton);
    fields.Add("userIdLabel", userIdLabel);
    fields.Add("musicToggleLabel", musicToggleLabel);
    fields.Add("sfxToggleLabel", sfxToggleLabel);
    fields.Add("socialButtonLabel", socialButtonLabel);
    fields.Add("aboutButtonLabel", aboutButtonLabel);
    fields.Add("restoreButtonLabel", restoreButtonLabel);
}

void OptionsView::RefreshView() {
    // Until OnRegister has set the manager, a refresh leaves the labels as they are.
    if (!LocalizationManager) {
        return;
    }
    const IExtendedLocalizationManager& texts = *LocalizationManager;
    aboutButtonLabel->SetText(texts.GetString("ID_SETTINGS_ABOUT_BTN"));
    restoreButtonLabel->SetText(texts.GetString("ID_SETTINGS_RESTORE"));
    musicToggleLabel->SetText(texts.GetString("ID_SETTINGS_MUSIC"));
    sfxToggleLabel->SetText(texts.GetString("ID_SETTINGS_SOUNDS"));
    userIdLabel->SetText(CompositeFormat(texts.GetString("ID_SETTINGS_USERID"), userId));
    // The label names what a click will do, so a logged-in player reads the logout text.
    socialButtonLabel->SetText(texts.GetString(LoggedInToFacebook ? "ID_SETTINGS_FBLOGOUT" : "ID_SETTINGS_FBLOGIN"));
}

void OptionsMediator::OnRegister() {
    // A view that is already initialized is left alone, so its buttons do not get their listeners
    // twice.
    if (_view->Initialized()) {
        return;
    }
    _view->LocalizationManager = _localizationManager.Shared();
    InitUserId();
    InitToggleButtons();
    _nativeMusicPlayingNotificationSignal->Add(this, &OptionsMediator::InitToggleButtons);

    _view->LoggedInToFacebook = _playerModel->LoggedInToFacebook();
    // Both conditions must hold: a player above the age gate still sees no button in a build
    // without Facebook.
    _view->socialButton->SetActive(_ageGateModel->IsAboveAgeGate() && BuildInfo::FacebookEnabled());
    _view->socialButton->OnClick.Add(this, &OptionsMediator::OnSocialClicked);

    UpdateRestoreButton();
    _restorePurchasesSucceededSignal->Add(this, &OptionsMediator::UpdateRestoreButton);
    _view->restoreButton->OnClick.Add(this, [this] { _requestRestoreInAppPurchasesSignal->Dispatch(); });

    _view->Init();
    _view->RefreshView();
}

void OptionsMediator::InitUserId() {
    // The Facebook id wins over the guest identifier. With neither, the view keeps its default
    // text.
    if (!_playerModel->FacebookUserId.empty()) {
        _view->userId = _playerModel->FacebookUserId;
    } else if (const std::string& guest = _playerModel->GuestDeviceIdentifier(); !guest.empty()) {
        // The identifier alone logs a guest in, so a screenshot must not give it away.
        _view->userId = MaskIdentifier(guest);
    }
}

void OptionsMediator::InitToggleButtons() {
    const bool soundEnabled = _audioSettingsService->SoundEnabled();
    // Shows a toggle as on when both the sound and its own setting are on. With sound off and
    // music on, the music toggle appears off and locked, while the stored setting stays on and
    // shows again on the next run with sound. Removing before adding also keeps repeated runs at
    // one listener.
    const auto init = [&](Toggle& toggle, bool enabled, void (OptionsMediator::*onToggled)()) {
        // Showing a setting must not count as the player changing it.
        toggle.OnValueChanged.Remove(this, onToggled);
        toggle.Interactable = soundEnabled;
        toggle.SetIsOn(soundEnabled && enabled);
        toggle.OnValueChanged.Add(this, onToggled);
    };
    init(*_view->musicToggle, _audioSettingsService->MusicEnabled(), &OptionsMediator::OnMusicToggled);
    init(*_view->sfxToggle, _audioSettingsService->SFXEnabled(), &OptionsMediator::OnSfxToggled);
}

void OptionsMediator::UpdateRestoreButton() {
    _view->restoreButton->SetActive(BuildInfo::GetBool("client.vendric.app.RestorePurchasesEnabled", true));
    // Depends on the transaction model's current state, hence the new check after a successful
    // restore.
    _view->restoreButton->Interactable = _inAppPurchaseTransactionModel->TransactionPendingsToComplete();
}

void OptionsMediator::OnMusicToggled() {
    // The service flips its own state and is not told the toggle's value, so one change must
    // arrive here exactly once; two calls would cancel out.
    if (_view->musicToggle->Interactable) {
        _audioSettingsService->ToggleMusic();
    }
}

void OptionsMediator::OnSfxToggled() {
    if (_view->sfxToggle->Interactable) {
        _audioSettingsService->ToggleSFX();
    }
}

void OptionsMediator::OnSocialClicked() {
    // Asked at the click, since the view's copy of the login state dates from OnRegister.
    if (_playerModel->LoggedInToFacebook()) {
        _facebookPreLogoutSignal->Dispatch();
    } else {
        _facebookConfigureSettingsLoginSignal->Dispatch();
    }
}

}  // namespace tarnwick
