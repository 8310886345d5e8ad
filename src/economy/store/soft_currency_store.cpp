/*
 * Sells packs of soft currency and keeps their buttons in step with the player's balance. The
 * store mediator fills the list from the pack database and updates the wallet label when the bucks
 * change. Each pack element reads its price, reward and pack data from its entity, while its
 * mediator supplies the services and turns a click into a transaction signal. The outcome comes
 * back through the currency's change signal, which updates the button and plays the pulse.
 */
#include "economy/store/soft_currency_store.h"

#include <fmt/format.h>

#include "economy/flights/currency_animation_service.h"
#include "economy/store/store_data.h"
#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"

namespace tarnwick {
namespace {

// The cache is overwritten on each call while the view has an entity; without one, the last value
// is returned.
template <class T>
std::shared_ptr<T> Cached(const BaseView& view, std::shared_ptr<T>& cache) {
    if (const auto entity = EntityOf(view)) {
        cache = entity->GetComponent<T>();
    }
    return cache;
}

}  // namespace

void SoftCurrencyStoreView::Describe(Fields& fields) {
    AbstractStoreView::Describe(fields);
    fields.Add("softCurrencyPackElementViewTemplate", softCurrencyPackElementViewTemplate);
    fields.Add("softCurrencyPacksLayoutGroup", softCurrencyPacksLayoutGroup);
    fields.Add("packSprites", packSprites).Optional();
    fields.Add("walletLabel", walletLabel).Optional();
}

void SoftCurrencyStoreView::RefreshView() {
    const auto entities = Data().As<StoreEntities>();
    if (!entities) {
        return;
    }
    FillStoreList(*entities, softCurrencyPackElementViewTemplate, softCurrencyPacksLayoutGroup,
                  softCurrencyStoreElementViews, [this](int index, SoftCurrencyPackElementView& element) {
                      // Sprites go by position: with three of them, index 2 gets the last and
                      // index 3 gets none.
                      const bool hasSprite = index < static_cast<int>(packSprites.size());
                      element.packIcon->SetSprite(hasSprite ? packSprites[index] : nullptr);
                  });
}

void SoftCurrencyStoreView::ShowWallet(int bucks) const {
    if (walletLabel) {
        walletLabel->SetText(fmt::format("{0}", bucks));
    }
}

void SoftCurrencyStoreMediator::OnRegister() {
    AbstractStoreMediator::OnRegister();
    // The data must be set first, as RefreshView returns early without it.
    _view->SetData(std::make_shared<StoreEntities>(_softCurrencyPackDatabase->EnumerateEntities()));
    _view->RefreshView();
    _currencyService->GetChangeSignalForCurrency(CurrencyType::Hard)
        .Add(this, &SoftCurrencyStoreMediator::OnBucksChanged);
    // Called once by hand, so the label is filled before the first change signal.
    OnBucksChanged();
}

void SoftCurrencyStoreMediator::OnBucksChanged() {
    _softCurrencyStoreView->ShowWallet(_currencyService->GetCurrencyAmount(CurrencyType::Hard));
}

void SoftCurrencyPackElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("purchaseButton", purchaseButton);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("promoLabel", promoLabel);
    fields.Add("promoTag", promoTag);
    fields.Add("packIcon", packIcon);
    fields.Add("priceLabel", priceLabel);
    fields.Add("shortageNote", shortageNote).Optional();
}

std::shared_ptr<PriceData> SoftCurrencyPackElementView::Price() const {
    return Cached(*this, _priceData);
}

std::shared_ptr<RewardData> SoftCurrencyPackElementView::Reward() const {
    return Cached(*this, _rewardData);
}

std::shared_ptr<SoftCurrencyPackData> SoftCurrencyPackElementView::Pack() const {
    return Cached(*this, _softCurrencyPackData);
}

// Each part is written only if its component exists, so an element with missing data keeps what it
// showed before.
void SoftCurrencyPackElementView::RefreshView() {
    if (const auto reward = Reward(); reward && !reward->currencyRewards.empty()) {
        quantityLabel->SetText(fmt::format("{0}", reward->currencyRewards.front().amount));
    }
    if (const auto pack = Pack()) {
        promoTag->SetActive(pack->isBestValue);
        if (LocalizationManager) {
            promoLabel->SetText(LocalizationManager->GetString("ID_STORE_BESTVALUE"));
        }
    }
    if (const auto price = Price(); price && !price->currencyPrices.empty()) {
        priceLabel->SetText(fmt::format("{0}", price->currencyPrices.front().amount));
        UpdateButton();
    }
}

// Runs on refresh and on each change of the price's currency. Until the mediator has set
// CurrencyService, it leaves the button as it is.
void SoftCurrencyPackElementView::UpdateButton() const {
    const auto price = Price();
    if (!CurrencyService || !price || price->currencyPrices.empty()) {
        return;
    }
    const TransactionItemVO& cost = price->currencyPrices.front();
    // An exact match is enough: at a price of 50, a balance of 50 enables the button and 49
    // disables it.
    const bool canPay = CurrencyService->GetCurrencyAmount(cost.currencyType) >= cost.amount;
    purchaseButton->Interactable = canPay;
    if (shortageNote) {
        shortageNote->SetActive(!canPay);
    }
}

// The services go in before RefreshView, because without them the promo text is skipped and the
// button is not updated.
void SoftCurrencyPackElementMediator::OnRegister() {
    _view->CurrencyService = _currencyService.Shared();
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->RefreshView();
    _view->purchaseButton->OnClick.Add(this, &SoftCurrencyPackElementMediator::OnPurchaseClicked);
    // Follows the currency of the first price line, the same one that UpdateButton compares.
    if (const auto price = _view->Price(); price && !price->currencyPrices.empty()) {
        _currencyService->GetChangeSignalForCurrency(price->currencyPrices.front().currencyType)
            .Add(this, &SoftCurrencyPackElementMediator::OnPriceCurrencyChanged);
    }
}

void SoftCurrencyPackElementMediator::OnPriceCurrencyChanged() {
    // Reads and clears the flag in one step, so a click gives at most one pulse. With no click
    // pending, a change only updates the button.
    if (std::exchange(_clicked, false)) {
        _view->GetTransform().scale = {1.1F, 1.1F};
        Tweens::Scale(_view->Object(), {1, 1}, 0.3F).WithEase(EaseType::easeOutQuad);
    }
    _view->UpdateButton();
}

void SoftCurrencyPackElementMediator::OnPurchaseClicked() {
    const auto price = _view->Price();
    const auto reward = _view->Reward();
    if (!price || !reward || price->currencyPrices.empty() || reward->currencyRewards.empty()) {
        return;
    }
    const TransactionItemVO& cost = price->currencyPrices.front();
    const TransactionItemVO& gain = reward->currencyRewards.front();
    // Whether the purchase went through shows only in what is left, so the test comes first.
    const bool canAfford = _currencyService->CanAfford(*price, false);
    // Set before the dispatch, since the change signal may already fire while the dispatch runs.
    _clicked = true;
    const Vec2 origin = _view->GetCurrencyAnimationTarget();
    // The gain and the cost are registered ahead of the transaction, both with the element's
    // position as origin.
    _currencyAnimationModel->RegisterForTransaction(gain.amount, gain.currencyType, TransactionType::Credit, origin);
    _currencyAnimationModel->RegisterForTransaction(cost.amount, cost.currencyType, TransactionType::Debit, origin);
    _currencyTransactionSignal->Dispatch(reward, price);
    // Reported only if the price could be paid before the dispatch. A pack of 500 that costs 20
    // gives one record of 20 used, one of 500 bought, and the purchase itself at 20.
    if (canAfford) {
        const auto pack = _view->Pack();
        const std::string packName = pack ? pack->packName : "";
        _analyticsKVXInAppCurrencySignal->Dispatch(
            {cost.currencyType, cost.amount, CurrencyAcquisitionType::Use, packName});
        _analyticsKVXInAppCurrencySignal->Dispatch(
            {gain.currencyType, gain.amount, CurrencyAcquisitionType::Buy, packName});
        _analyticsPurchaseSignal->Dispatch({packName, CurrencyType::Hard, cost.amount, 1});
    }
}

}  // namespace tarnwick
