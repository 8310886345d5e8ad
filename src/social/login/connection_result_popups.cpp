/*
 * Wires the buttons of the two popups that tell how a sign-in to the social network ended. Each
 * mediator adds its click handlers on registration and takes the same ones off in
 * `RemoveListeners`. Going on starts play, and trying again dispatches a new sign-in.
 */
#include "social/login/connection_result_popups.h"

#include "engine/reflect/fields.h"
#include "engine/ui/button.h"
#include "signals/social_signals.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

void FBConnectionFailedView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("exitButton", exitButton);
    fields.Add("tryAgainButton", tryAgainButton);
}

void FBConnectionFailedMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _failedView->exitButton->OnClick.Add(this, &FBConnectionFailedMediator::ClosePopup);
    _failedView->tryAgainButton->OnClick.Add(this, &FBConnectionFailedMediator::TryAgain);
}

void FBConnectionFailedMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    // The view can be unset by the time listeners are removed, so its buttons are touched only
    // while it is there.
    if (_failedView) {
        _failedView->exitButton->OnClick.Remove(this, &FBConnectionFailedMediator::ClosePopup);
        _failedView->tryAgainButton->OnClick.Remove(this, &FBConnectionFailedMediator::TryAgain);
    }
}

void FBConnectionFailedMediator::TryAgain() {
    // Two outcomes are left out on purpose of the flow: a first sign-in falls back to
    // `successOnlineSignal` and starts play, and a bad connection ends in `failureSignal` even
    // with a cached token, because there is no offline signal.
    _facebookLoginSignal->Dispatch({
        .successOnlineSignal = _landingPlaySignal.Shared(),
        .failureSignal = _goToSagaMapWithFacebookFailedSignal.Shared(),
    });
    ClosePopup();
}

void FBConnectionSucceededView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("continueButton", continueButton);
}

void FBConnectionSucceededMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _succeededView->continueButton->OnClick.Add(this, &FBConnectionSucceededMediator::Continue);
}

void FBConnectionSucceededMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    if (_succeededView) {
        _succeededView->continueButton->OnClick.Remove(this, &FBConnectionSucceededMediator::Continue);
    }
}

void FBConnectionSucceededMediator::Continue() {
    _landingPlaySignal->Dispatch();
    ClosePopup();
}

}  // namespace tarnwick
