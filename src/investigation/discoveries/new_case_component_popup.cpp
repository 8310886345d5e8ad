/*
 * Picks a popup's backdrop from the kind of discovery in its model, and reports the closing of a
 * suspect or crime scene popup through a signal of its own. View and mediator read the same model,
 * so its `Type` decides both.
 */
#include "investigation/discoveries/new_case_component_popup.h"

#include "engine/reflect/fields.h"
#include "signals/investigation_signals.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

using enum NewCaseComponentPopupModel::CaseComponentType;

}  // namespace

void NewCaseComponentPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("suspectBackground", suspectBackground);
    fields.Add("clueBackground", clueBackground);
}

void NewCaseComponentPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    // A crime scene leaves both backdrops as they are; a clue or a suspect switches one on and the
    // other off.
    if (const auto model = Data().As<NewCaseComponentPopupModel>(); model && model->Type != CrimeScene) {
        clueBackground->SetActive(model->Type == Clue);
        suspectBackground->SetActive(model->Type == Suspect);
    }
}

void NewCaseComponentPopupMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _closePopupWithGameObjectSignal->AddOnce(this, &NewCaseComponentPopupMediator::OnCloseRequested);
}

void NewCaseComponentPopupMediator::OnCloseRequested() {
    const auto model = _view->Data().As<NewCaseComponentPopupModel>();
    if (model && model->Type == Suspect) {
        _newSuspectPopupDismissedSignal->Dispatch();
    } else if (model && model->Type == CrimeScene) {
        _newCrimeScenePopupDismissedSignal->Dispatch();
    }
}

}  // namespace tarnwick
