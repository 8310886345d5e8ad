/*
 * Runs the bandstand on the map, from the tap to the end of the fireworks. On registration the
 * mediator asks the concert's model whether it is available and sets the view to match. A tap
 * registers the energy flight, asks for the reward and plays the animation; when the view reports
 * the end, the mediator passes that on as a game-wide signal.
 */
#include "economy/events/lumira_building.h"

#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"

namespace tarnwick {

void LumiraBuildingView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("button", button);
    fields.Add("icon", icon);
    fields.Add("musicParticles", musicParticles);
    fields.Add("fireworkParticles", fireworkParticles);
}

void LumiraBuildingView::SetState(bool available) {
    musicParticles->SetActive(available);
    button->Interactable = available;
}

void LumiraBuildingView::PlayRewardAnimation() {
    StartRoutine(RewardAnimation());
}

Routine LumiraBuildingView::RewardAnimation() {
    fireworkParticles->SetActive(true);
    co_await Seconds(kFireworkSeconds);
    // Sent before the particles are switched off, so listeners run while fireworks and music still
    // show.
    animationCompletSignal.Dispatch();
    fireworkParticles->SetActive(false);
    musicParticles->SetActive(false);
}

void LumiraBuildingMediator::OnRegister() {
    const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    const bool available = model && model->IsAvailable(SpecialEventLocation::SagaMap);
    // Without an available concert there is no listener at all, besides the button being disabled.
    if (available) {
        _view->button->OnClick.Add(this, &LumiraBuildingMediator::OnClick);
    }
    _view->SetState(available);
}

void LumiraBuildingMediator::OnRemove() {
    // The view or its button may already be gone when the mediator is removed.
    if (_view && _view->button) {
        _view->button->OnClick.RemoveAll(this);
    }
}

void LumiraBuildingMediator::OnClick() {
    // Looked up again, because the concert may have ended or been collected since registration.
    // Being available is not enough here: the timer must be running too.
    const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    const auto config = _gameConfigDatabase->LumiraConcertConfig;
    if (!model || !config || model->IsCompleted() || !model->IsStarted()) {
        return;
    }
    // The map is an overlay, so the bandstand's world position is already a point of the screen.
    _currencyAnimationService->RegisterForTransaction(config->EnergyReward, CurrencyType::Energy,
                                                      TransactionType::Credit, _view->GetTransform().Position());
    // Comes after the flight is registered, so that collecting the energy can find it.
    _collectRewardSignal->Dispatch();
    // Attached before the animation starts, and for one run only, since each tap that gets this
    // far attaches it again.
    _view->animationCompletSignal.AddOnce(this, &LumiraBuildingMediator::OnAnimationComplete);
    _view->PlayRewardAnimation();
}

void LumiraBuildingMediator::OnAnimationComplete() {
    _animationCompleteSignal->Dispatch();
}

}  // namespace tarnwick
