/*
 * Shows synchronisation progress as a bar and a percentage. The mediator turns signals into calls
 * on the view, which hides itself once created.
 */
#include "backend/network/updater_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/backend_signals.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace tarnwick {

void UpdaterPopupView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("slider", slider);
    fields.Add("progressText", progressText);
}

void UpdaterPopupView::ShowProgress(float progress) const {
    // The slider itself remembers the furthest point: after 0.4, a report of 0.3 leaves it at 0.4.
    // The text is made from the slider's value, so both agree.
    slider->SetValue(std::max(slider->Value(), progress));
    progressText->SetText(fmt::format("{:.0f}%", slider->Value() * 100));
}

void UpdaterPopupView::OnCreated() {
    MediatedView::OnCreated();
    SetActive(false);
}

void UpdaterPopupMediator::OnRegister() {
    _showUpdaterPopupSignal->Add(this, [this] { _view->SetActive(true); });
    _hideUpdaterPopupSignal->Add(this, [this] { _view->SetActive(false); });
    _updaterProgressSignal->Add(this, &UpdaterPopupMediator::OnProgress);
}

void UpdaterPopupMediator::OnProgress(float progress) const {
    // Progress reported while the popup is hidden is dropped.
    if (_view->IsActiveAndEnabled()) {
        _view->ShowProgress(progress);
    }
}

}  // namespace tarnwick
