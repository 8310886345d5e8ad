#pragma once

#include "di/mediator.h"
#include "di/signal.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class AgeGateModel;
class Button;
class IPopupManager;
class Image;
class PlayerModel;
class Sprite;
class Text;
struct CallToActionStartSignal;
struct FacebookConfigureLandingLoginSignal;
struct LandingPlaySignal;

struct ShowLandingLogoSignal : Signal<std::shared_ptr<Sprite>> {};  // the logo of the player's language

/// The game's front door.
class LandingMenuView : public MediatedView {
public:
    Ref<Button> playButton;
    Ref<Button> facebookButton;
    /// The publisher's other games, of which this edition offers none.
    Ref<Button> moreOrvaneButton;
    Ref<Text> playButtonLabel;
    Ref<Text> socialButtonLabel;
    Ref<Image> tarnwickLogo;

    void Describe(Fields& fields) override;
};

/// Starts play, as a guest or, where that is allowed, through the social login.
class LandingMenuMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void Play();
    void LogIn();
    void ShowLogo(const std::shared_ptr<Sprite>& logo);
    /// Under a popup's dimming the light letters of the logo go as dark as the sky, and the tops that stand above the
    /// popup read as empty dark blocks: the logo steps back while a popup is up.
    void FadeLogo(bool popupShown);

    InjectView<LandingMenuView> _view{this};
    Inject<ShowLandingLogoSignal> _showLandingLogoSignal{this};
    Inject<CallToActionStartSignal> _callToActionStartSignal{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<LandingPlaySignal> _landingPlaySignal{this};
    Inject<FacebookConfigureLandingLoginSignal> _facebookConfigureLandingLoginSignal{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<IPopupManager> _popupManager{this};
};

}  // namespace tarnwick
