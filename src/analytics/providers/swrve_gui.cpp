/*
 * Ties a view's visibility flag to a signal: from registration to removal, the mediator copies
 * each value it receives into the view.
 */
#include "analytics/providers/swrve_gui.h"

#include "signals/analytics_signals.h"

namespace tarnwick {

void SwrveGuiView::OnCreated() {
    // The field starts as true, so creation has to clear it to keep the window hidden until the
    // signal asks for it.
    _isGuiLayoutOn = false;
    MediatedView::OnCreated();
}

void SwrveGuiMediator::OnRegister() {
    _showSwrveGuiSignal->Add(this, &SwrveGuiMediator::OnShow);
}

void SwrveGuiMediator::OnRemove() {
    _showSwrveGuiSignal->Remove(this, &SwrveGuiMediator::OnShow);
}

void SwrveGuiMediator::OnShow(bool show) {
    _view->SetShow(show);
}

}  // namespace tarnwick
