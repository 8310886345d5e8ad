/*
 * Keeps the popup hidden until an update is forced, then shows it, with its button only if a store
 * address came along.
 */
#include "backend/version/mandatory_update_popup.h"

#include "backend/backend_signals.h"
#include "engine/reflect/fields.h"
#include "engine/ui/button.h"

namespace tarnwick {

void MandatoryUpdatePopupView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("UpdateButton", UpdateButton);
}

void MandatoryUpdatePopupMediator::PostConstruct() {
    // Heard once only; a later dispatch would not change the popup.
    _forceUpdateSignal->AddOnce(this, &MandatoryUpdatePopupMediator::OnForceUpdate);
    _view->SetActive(false);
}

void MandatoryUpdatePopupMediator::OnForceUpdate(const std::string& storeUrl) {
    _view->UpdateButton->SetActive(!storeUrl.empty());
    _view->SetActive(true);
}

}  // namespace tarnwick
