/*
 * Runs a keypad on which the player enters an age. The mediator holds the typed text and the view
 * only displays it, so each edit changes the text first and then the label. Confirming either
 * dispatches the validated age or shows the error popup.
 */
#include "screens/age_gate/age_gate_screen.h"

#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "profile/age_gate_model.h"
#include "ui_kit/flow/flow_signals.h"

namespace tarnwick {

void AgeGateView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("ageLabel", ageLabel);
    fields.Add("numericButtons", numericButtons);
    fields.Add("validButton", validButton);
    fields.Add("cancelButton", cancelButton);
    fields.Add("errorPopup", errorPopup);
    fields.Add("closePopupButton", closePopupButton);
}

void AgeGateView::Init() {
    MediatedView::Init();
    HideErrorPopup();
}

void AgeGateView::UpdateAgeLabel(const std::string& age) {
    ageLabel->SetText(age);
}

void AgeGateMediator::OnRegister() {
    _view->Init();
    _view->closePopupButton->OnClick.Add(this, &AgeGateMediator::OnClickClosePopup);
    _view->validButton->OnClick.Add(this, &AgeGateMediator::OnClickValid);
    _view->cancelButton->OnClick.Add(this, &AgeGateMediator::OnClickCancel);
    for (std::size_t digit = 0; digit < _view->numericButtons.size(); ++digit) {
        _view->numericButtons[digit]->OnClick.Add(this, [this, digit] { UpdateAgeLabel(digit); });
    }
}

void AgeGateMediator::UpdateAgeLabel(std::size_t digit) {
    // Further digits are ignored once three are typed. Pressing 4 and then 2 gives "42", and
    // cancel brings it back to "4".
    if (_typed.size() < kMaxAgeLength) {
        _typed += std::to_string(digit);
        _view->UpdateAgeLabel(_typed);
    }
}

void AgeGateMediator::OnClickCancel() {
    if (!_typed.empty()) {
        _typed.pop_back();
        _view->UpdateAgeLabel(_typed);
    }
}

void AgeGateMediator::OnClickValid() {
    if (const auto age = AgeGateModel::ValidateAge(_typed)) {
        _exitAgeGateSignal->Dispatch(*age);
    } else {
        // The typed text is kept, so the player can close the popup and correct it.
        _view->ShowErrorPopup();
    }
}

}  // namespace tarnwick
