/*
 * Turns balance changes and requests from the results screen into icon flights. When the currency
 * assets are loaded, the mediator borrows a set of containers for each currency from the pool.
 * StartFlight then looks up the registered transaction by its id and hands it to an idle container
 * of that currency, with the counter position that the view found in the scene. When the container
 * reports the end, OnFlightComplete plays the sound and completes the transaction in the service.
 */
#include "economy/flights/flight_layer.h"

#include <fmt/format.h>
#include <algorithm>

#include "economy/bar/counter.h"
#include "economy/flights/flight_container.h"
#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "profile/currency_service_interface.h"

namespace tarnwick {

using enum CurrencyType;

void CurrencyAnimationView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    // Indexing creates the map entry that the field is bound to. A std::map doesn't move its
    // entries, so adding the next currency leaves the earlier bindings valid.
    fields.Add("softTemplate", _templates[Soft]).Required();
    fields.Add("hardTemplate", _templates[Hard]).Required();
    fields.Add("energyTemplate", _templates[Energy]).Required();
    fields.Add("starTemplate", _templates[Stars]).Required();
    fields.Add("xpTemplate", _templates[Xp]).Required();
}

std::shared_ptr<Template> CurrencyAnimationView::GetCurrencyTemplate(CurrencyType currencyType) const {
    return _templates.contains(currencyType) ? _templates.at(currencyType) : nullptr;
}

Vec2 CurrencyAnimationView::GetTargetPosition(CurrencyType currencyType) const {
    return _counters.contains(currencyType) ? _counters.at(currencyType)->GetCurrencyAnimationTarget() : Vec2();
}

void CurrencyAnimationView::OnEnabled() {
    MediatedView::OnEnabled();
    // Searches from the root and includes inactive objects, so a counter that is hidden now can
    // still be a target later. If two counters share a currency, the one found last is kept.
    for (const auto& counter : Node().Root()->GetComponentsInChildren<EconomyBarCurrencyView>(Inactive::Include)) {
        _counters[counter->GetCurrencyType()] = counter;
        // In this edition the bucks store opens only when bucks are short.
        if (const Ref<Button>& button = counter->StoreButton(); button && counter->GetCurrencyType() == Hard) {
            button->Node().Child(0)->SetActive(false);
            button->SetEnabled(false);
        }
    }
}

void CurrencyAnimationMediator::OnRegister() {
    // Until this signal comes there are no containers, and StartFlight drops the registered
    // transactions it is asked to fly.
    _currencyAssetLoadCompleteSignal->AddOnce(this, &CurrencyAnimationMediator::PrepareContainers);
    _triggerResultsCurrencyAnimationSignal->Add(this, &CurrencyAnimationMediator::StartFlight);
    _cancelCurrencyAnimationSignal->Add(this, &CurrencyAnimationMediator::CancelFlight);
    // Xp isn't in this list, so its flights start only through the results signal.
    for (const CurrencyType currency : {Soft, Hard, Energy, Stars}) {
        _currencyService->GetChangeSignalForCurrency(currency).Add(
            this, [this, currency](int change, TransactionType type, bool) { StartFlight(change, currency, type); });
    }
}

void CurrencyAnimationMediator::OnRemove() {
    _currencyAnimationModel->DropAll();
}

void CurrencyAnimationMediator::PrepareContainers() {
    for (const CurrencyType currency : {Soft, Hard, Energy, Stars, Xp}) {
        // Five currencies with n containers each take 5n objects from the pool.
        for (int index = 0; index < CurrencyAnimationService::kMaxSimultaneousTransactions; ++index) {
            PrepareContainer(currency, index);
        }
    }
    // Only now, because the pool lends whatever is inactive.
    for (const auto& containerView : _containerViews) {
        containerView->SetActive(false);
    }
}

void CurrencyAnimationMediator::PrepareContainer(CurrencyType currencyType, int index) {
    const Ref<SceneObject> object = _objectPool->GetPooledObject(PoolType::CurrencyAnimationContainer);
    // An exhausted pool just leaves this currency with fewer containers, and so with fewer flights
    // at once.
    if (!object) {
        return;
    }
    object->name = fmt::format("Container_{}_{}", EnumName(currencyType), index);
    object->SetParent(_view->Object(), Keep::LocalPlacement);
    object->SetActive(true);
    const auto containerView = object->GetComponent<CurrencyAnimationContainerView>();
    // The container's mediator must be listening by now, because this call raises mediatorCallback
    // at once and the icons are made in answer to it.
    containerView->SetCurrencyType(currencyType, _view->GetCurrencyTemplate(currencyType));
    containerView->animCompleteSignal.Add(this, &CurrencyAnimationMediator::OnFlightComplete);
    _containerViews.push_back(containerView);
}

void CurrencyAnimationMediator::StartFlight(int amount, CurrencyType currencyType, TransactionType transactionType) {
    // The id comes from these three values, so a flight is found only if it was registered with
    // the same ones. A balance change that nobody registered shows nothing.
    const std::string id = CurrencyAnimationService::GetTransactionId(amount, currencyType, transactionType);
    const auto flight = _currencyAnimationModel->RetrieveAnimationData(id);
    if (!flight) {
        return;
    }
    const auto idle = std::ranges::find_if(_containerViews, [&](const auto& containerView) {
        return !containerView->Flight() && containerView->currencyType == currencyType;
    });
    if (idle == _containerViews.end()) {
        // When all containers of the currency are busy the flight is dropped, not queued.
        _currencyAnimationModel->Drop(id);
        return;
    }
    // Set before the call, because a flight of amount 0 completes inside AnimateTransaction.
    flight->isFlying = true;
    (*idle)->AnimateTransaction(flight, _view->GetTargetPosition(currencyType));
}

void CurrencyAnimationMediator::CancelFlight(const std::string& transactionId) {
    // An id that isn't in flight, for instance because it has already landed, is ignored.
    const auto flying = std::ranges::find_if(_containerViews, [&](const auto& containerView) {
        return containerView->Flight() && containerView->Flight()->id == transactionId;
    });
    if (flying != _containerViews.end()) {
        (*flying)->CancelTransaction();
    }
}

void CurrencyAnimationMediator::OnFlightComplete(const std::shared_ptr<CurrencyAnimationData>& flight) {
    // Cancelled flights end here too, so they also play their sound and are completed.
    Audio::Get().PlaySound(flight->soundCompletionId);
    _currencyAnimationModel->Complete(flight->id);
}

}  // namespace tarnwick
