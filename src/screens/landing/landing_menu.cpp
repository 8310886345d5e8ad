/*
 * Wires the landing menu's buttons to play and login signals, and keeps the logo in step with the
 * popups. On registration the mediator initialises the view, decides once from the age gate, the
 * build and the cached account what each button does, then listens for a logo and for the popup
 * count. Clicks only dispatch signals; other code carries them out.
 */
#include "screens/landing/landing_menu.h"

#include "config/build_info.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "signals/call_to_action_signals.h"
#include "signals/social_signals.h"
#include "ui_kit/flow/flow_signals.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void LandingMenuView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("playButton", playButton);
    fields.Add("facebookButton", facebookButton);
    fields.Add("moreOrvaneButton", moreOrvaneButton).Optional();
    fields.Add("playButtonLabel", playButtonLabel);
    fields.Add("socialButtonLabel", socialButtonLabel);
    fields.Add("tarnwickLogo", tarnwickLogo);
}

void LandingMenuMediator::OnRegister() {
    _view->Init();
    _callToActionStartSignal->Dispatch(_view->playButton->Object());

    const bool offersLogin = _ageGateModel->IsAboveAgeGate() && BuildInfo::FacebookEnabled();
    // The token is read only once login is on offer and an account exists, so a guest never gets
    // past the second test.
    const bool wasLoggedIn =
        offersLogin && _playerModel->GetPlayerAccount() && !_playerModel->CachedFacebookAccessToken().empty();
    // With a cached token the play button itself logs in and the separate login button is hidden.
    // Without one, play starts directly, and the login button shows if login is on offer.
    _view->playButton->OnClick.Add(this, wasLoggedIn ? &LandingMenuMediator::LogIn : &LandingMenuMediator::Play);
    _view->facebookButton->OnClick.Add(this, &LandingMenuMediator::LogIn);
    _view->facebookButton->SetActive(offersLogin && !wasLoggedIn);
    _showLandingLogoSignal->Add(this, &LandingMenuMediator::ShowLogo);
    _popupManager->PopupsCount().Register(
        this, [this](const ObservableChangeset<int>& change) { FadeLogo(change.newValue > 0); });
    FadeLogo(_popupManager->PopupsCount().GetValue() > 0);
}

void LandingMenuMediator::Play() {
    _landingPlaySignal->Dispatch();
}

void LandingMenuMediator::LogIn() {
    _facebookConfigureLandingLoginSignal->Dispatch();
}

void LandingMenuMediator::ShowLogo(const std::shared_ptr<Sprite>& logo) {
    _view->tarnwickLogo->SetSprite(logo);
    _view->tarnwickLogo->SetNativeSize();
    _view->tarnwickLogo->SetEnabled(true);
    // This is the one field described as optional, so it can be unset here.
    if (_view->moreOrvaneButton) {
        _view->moreOrvaneButton->SetActive(false);
    }
}

void LandingMenuMediator::FadeLogo(bool popupShown) {
    // As fast as the popup's own fade, so that the two read as one.
    constexpr float kSeconds = 0.12F;
    // A popup that closes within the 0.12 seconds would otherwise leave two tweens pulling the
    // alpha opposite ways.
    Tweens::Cancel(_view->tarnwickLogo->Object());
    Tweens::Alpha(_view->tarnwickLogo->Object(), popupShown ? 0 : 1, kSeconds);
}

}  // namespace tarnwick
