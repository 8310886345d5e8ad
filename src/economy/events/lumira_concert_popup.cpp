/*
 * Shows the concert's popup in one of two forms: the energy to be won, or a link to the promotion
 * once today's reward is collected. The mediator fills the view's plain fields from configuration
 * and model, and RefreshView turns them into visible parts. Closing the popup is what starts the
 * concert, by a signal and only if it is available and not yet running.
 */
#include "economy/events/lumira_concert_popup.h"

#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "signals/analytics_signals.h"
#include "signals/leave_app_signals.h"

namespace tarnwick {

void LumiraConcertPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("banner", banner);
    fields.Add("rewardContainer", rewardContainer);
    fields.Add("rewardLabel", rewardLabel);
    fields.Add("concertImage", concertImage);
    fields.Add("concertSprite", concertSprite);
    fields.Add("rewardSprite", rewardSprite);
    fields.Add("appleStoreButton", appleStoreButton);
    fields.Add("androidStoreButton", androidStoreButton);
}

void LumiraConcertPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    rewardLabel->SetText("+" + std::to_string(rewardAmount));
    // The group is optional. It shows only with the link form and an address, so with an empty
    // address that form has no button.
    if (buttonLayoutGroup) {
        buttonLayoutGroup->SetActive(shouldShowLink && hasLink);
    }
    // Reward and banner belong to the first form, so they show exactly when the link form is off.
    rewardContainer->SetActive(!shouldShowLink);
    banner->SetActive(!shouldShowLink);
    concertImage->SetSprite(shouldShowLink ? concertSprite : rewardSprite);
    // This button stays hidden in both forms; the other one carries the link.
    appleStoreButton->SetActive(false);
    androidStoreButton->SetActive(shouldShowLink && hasLink);
}

void LumiraConcertPopupMediator::PostConstruct() {
    // Without a configuration the view keeps its defaults, an amount of 0 and no link.
    if (const auto config = _gameConfigDatabase->LumiraConcertConfig) {
        _concertView->rewardAmount = config->EnergyReward;
        _concertView->hasLink = !config->VelmiraPromoAndroidURL.empty();
    }
    GenericPopupMediator::PostConstruct();
}

void LumiraConcertPopupMediator::OnRegister() {
    if (const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert)) {
        _concertView->shouldShowLink = model->IsCompleted();
    }
    _concertView->androidStoreButton->OnClick.Add(this, &LumiraConcertPopupMediator::OnStoreButtonClicked);
    _concertView->appleStoreButton->OnClick.Add(this, &LumiraConcertPopupMediator::OnStoreButtonClicked);
    GenericPopupMediator::OnRegister();
    // Refreshed last, once the form has been chosen and the base class has registered, so the view
    // shows the final values.
    _concertView->RefreshView();
}

void LumiraConcertPopupMediator::OnRemove() {
    const auto model = _specialEventsService->GetModelByType(SpecialEventType::LumiraConcert);
    // After a collected reward the concert is no longer available today, so closing the popup then
    // does not start the timer again.
    if (model && model->IsAvailable(SpecialEventLocation::SagaMap) && !model->IsStarted()) {
        _timerStartSignal->Dispatch();
    }
    GenericPopupMediator::OnRemove();
}

void LumiraConcertPopupMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    // Either button may already be gone when the listeners are removed.
    for (const Ref<Button>& store : {_concertView->androidStoreButton, _concertView->appleStoreButton}) {
        if (store) {
            store->OnClick.RemoveAll(this);
        }
    }
}

void LumiraConcertPopupMediator::OnStoreButtonClicked() {
    if (const auto config = _gameConfigDatabase->LumiraConcertConfig) {
        _leaveAppWithUrlSignal->Dispatch(config->VelmiraPromoAndroidURL);
    }
    _analyticsNamedEventSignal->Dispatch("Marketing.LumiraConcert_Clicked_link", {});
}

}  // namespace tarnwick
