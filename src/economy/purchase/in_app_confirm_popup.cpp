/*
 * Connects the confirm popup's view with its mediator: each refresh of the view raises a signal,
 * and the mediator answers it by setting the no button's text.
 */
#include "economy/purchase/in_app_confirm_popup.h"

#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void InAppConfirmView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    // Both buttons are optional, which is why the mediator tests NoButton before using it.
    fields.Add("NoButton", NoButton).Optional();
    fields.Add("YesButton", YesButton).Optional();
}

void InAppConfirmView::RefreshView() {
    GenericPopupView::RefreshView();
    LocalizeTextSignal.Dispatch();
}

void InAppConfirmMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _confirmView->LocalizeTextSignal.Add(this, &InAppConfirmMediator::OnLocalizeText);
    _confirmView->OnInAppConfirmSignal.Add(this, &InAppConfirmMediator::OnInAppConfirm);
    // Called directly as well, because a refresh that came before the listener was added went
    // unheard.
    OnLocalizeText();
}

void InAppConfirmMediator::OnLocalizeText() {
    if (_confirmView->NoButton) {
        _confirmView->NoButton->SetText(_localizationManager->GetString("ID_CANCEL"));
    }
}

void InAppConfirmMediator::OnCloseButtonClicked() {
    // The listeners go before the close is dispatched, and the signal is given this node's parent,
    // not the node itself.
    RemoveListeners();
    _closePopupWithGameObjectSignal->Dispatch(Node().Parent());
}

}  // namespace tarnwick
