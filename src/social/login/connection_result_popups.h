#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

struct FacebookLoginSignal;
struct GoToSagaMapWithFacebookFailedSignal;
struct LandingPlaySignal;

/// Tells that the sign-in to the social network failed, with a button to leave and one to try again.
class FBConnectionFailedView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;

    Ref<Button> exitButton;
    Ref<Button> tryAgainButton;
};

/// Leaves, or signs in again from the landing menu: play follows a sign-in, this popup's sequence a failure.
class FBConnectionFailedMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

protected:
    void RemoveListeners() override;

private:
    void TryAgain();

    InjectView<FBConnectionFailedView> _failedView{this};
    Inject<FacebookLoginSignal> _facebookLoginSignal{this};
    Inject<LandingPlaySignal> _landingPlaySignal{this};
    Inject<GoToSagaMapWithFacebookFailedSignal> _goToSagaMapWithFacebookFailedSignal{this};
};

/// Tells that the player is signed in, with a button to go on.
class FBConnectionSucceededView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;

    Ref<Button> continueButton;
};

/// Starts play when the player goes on.
class FBConnectionSucceededMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

protected:
    void RemoveListeners() override;

private:
    void Continue();

    InjectView<FBConnectionSucceededView> _succeededView{this};
    Inject<LandingPlaySignal> _landingPlaySignal{this};
};

}  // namespace tarnwick
