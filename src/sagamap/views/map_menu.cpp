#include "sagamap/views/map_menu.h"

#include "engine/reflect/fields.h"
#include "engine/ui/button.h"
#include "signals/social_signals.h"

namespace tarnwick {

void SagaMapMenuView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("GameServices", GameServices);
}

void SagaMapMenuMediator::OnRegister() {
    _view->GameServices->OnClick.Add(this, [this] { _startSocialSignal->Dispatch(); });
    _view->GameServices->SetActive(false);
}

}  // namespace tarnwick
