/*
 * Draws one button of a popup and carries out its click. The view copies label and sprite from its
 * model, while the mediator finds the view's parts, listens for the click and then works through
 * the model: signal, action, closing.
 */
#include "ui_kit/popups/generic_popup_button.h"

#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "ui_kit/popups/generic_popup.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void GenericPopupButtonView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("image", image).Optional();
}

void GenericPopupButtonView::Init() {
    if (Initialized()) {
        return;
    }
    MediatedView::Init();
    button = GetComponent<Button>();
    buttonText = GetComponentInChildren<Text>(Inactive::Include);
}

void GenericPopupButtonView::RefreshView() {
    const auto model = CastedData();
    if (model && buttonText) {
        buttonText->SetText(model->InfoBubbleText);
    }
    if (model && image) {
        image->SetSprite(model->Sprite);
        image->SetActive(model->Sprite != nullptr);
    }
}

void GenericPopupButtonMediator::PostConstruct() {
    if (!_view->Initialized()) {
        _view->LocalizationManager = _localizationManager.Shared();
        _view->Init();
    }
    // Stands outside the check above, so a view that was already initialised still gets its click
    // handler.
    if (_view->button) {
        _view->button->OnClick.Add(this, &GenericPopupButtonMediator::OnButtonClicked);
    }
    OnPostConstruct();
}

void GenericPopupButtonMediator::OnButtonClicked() {
    // This shared pointer keeps the model alive while its signal and action run, even if they give
    // the view other data.
    const auto model = _view->CastedData();
    if (!model) {
        return;
    }
    if (model->SignalToDispatch) {
        model->SignalToDispatch->Dispatch();
    }
    model->ActionToInvoke();
    // What the button set going may have taken the whole layer away.
    if (model->Close && _view) {
        ClosePopup();
    }
}

void GenericPopupButtonMediator::ClosePopup() {
    // Looks upwards for the popup that holds the button; with none, the button's own object is
    // sent instead.
    const auto popup = GetComponentInParent<GenericPopupView>();
    _closePopupWithGameObjectSignal->Dispatch(popup ? popup->PopupRoot() : Object());
}

}  // namespace tarnwick
