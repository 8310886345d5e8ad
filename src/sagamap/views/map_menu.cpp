#include "sagamap/views/map_menu.h"

#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "engine/engine.h"
#include "engine/platform/social_platform.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/services/runners.h"
#include "localization/time_format_utils.h"
#include "signals/social_signals.h"

namespace tarnwick {

void SagaMapMenuView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("GameServices", GameServices);
    fields.Add("Lumira", Lumira);
    fields.Add("LumiraTimerLabel", LumiraTimerLabel);
    fields.Add("LumiraTimer", LumiraTimer);
    fields.Add("StarterPack", StarterPack);
}

void SagaMapMenuView::ShowLumiraTimer() {
    LumiraTimer->SetActive(true);
}

void SagaMapMenuView::HideLumiraTimer() {
    LumiraTimer->SetActive(false);
}

void SagaMapMenuMediator::OnRegister() {
    _view->GameServices->OnClick.Add(this, &SagaMapMenuMediator::OnGameServices);
    _specialEventUpdateSignal->Add(this, &SagaMapMenuMediator::OnModelUpdate);

    // The starter pack is offered from the bucks store alone, so its button never shows here.
    _view->StarterPack->SetActive(false);

    _lumiraModel = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    if (!_lumiraModel || !_lumiraModel->IsAvailable(SpecialEventLocation::SagaMap)) {
        _view->Lumira->SetActive(false);
    } else {
        AttachLumira();
        // A concert that already plays, as on a return from a case, counts down from the start.
        OnModelUpdate(SpecialEventType::LumiraConcert);
    }
}

void SagaMapMenuMediator::OnRemove() {
    for (const Ref<Button>& button : {_view->GameServices, _view->StarterPack, _view->Lumira}) {
        if (button) {
            button->OnClick.RemoveAll(this);
        }
    }
    _specialEventUpdateSignal->RemoveAll(this);
    _timeDispatcher->SecondsPulse().RemoveAll(this);
}

void SagaMapMenuMediator::OnGameServices() {
    auto& platform = Engine::Get<SocialPlatform>();
    if (!platform.IsLocalUserAuthenticated()) {
        _startSocialSignal->Dispatch();
    }
    // A platform that signs in at once shows the list at the same tap, so that the button never seems dead.
    if (platform.IsLocalUserAuthenticated()) {
        platform.ShowAchievementsUI();
    }
}

void SagaMapMenuMediator::AttachLumira() {
    _view->Lumira->OnClick.Add(this, &SagaMapMenuMediator::OnClickLumira);
}

void SagaMapMenuMediator::OnClickLumira() {
    _lumiraConcertShowPopupSignal->Dispatch();
}

void SagaMapMenuMediator::OnModelUpdate(SpecialEventType type) {
    if (type != SpecialEventType::LumiraConcert || !_lumiraModel) {
        return;
    }
    if (_lumiraModel->IsAvailable(SpecialEventLocation::SagaMap)) {
        _view->Lumira->SetActive(true);
        AttachLumira();
        if (!_lumiraModel->IsStarted()) {
            _view->HideLumiraTimer();
        } else {
            _view->ShowLumiraTimer();
            _timeDispatcher->SecondsPulse().Add(this, &SagaMapMenuMediator::OnTimer);
            // The plate shows the time at once rather than after the next pulse.
            OnTimer(0);
        }
    } else if (_lumiraModel->IsCompleted()) {
        _view->HideLumiraTimer();
    } else {
        _view->Lumira->SetActive(false);
    }
}

void SagaMapMenuMediator::OnTimer(int) {
    if (!_lumiraModel->IsCompleted() && _lumiraModel->IsStarted()) {
        _view->LumiraTimerLabel->SetText(_timeFormatUtils->FormatEpochTime(_lumiraModel->GetRemainingTime(), true));
    }
}

}  // namespace tarnwick
