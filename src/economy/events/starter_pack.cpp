/*
 * Drives the starter pack's view, from filling it to following a purchase through to the end of
 * the offer. On registration the mediator resolves the product through the event model's suffix,
 * then builds the lines and price labels from it. A click attaches listeners and asks for the
 * purchase; the grant of the same product starts a count of balance changes, and when that count
 * reaches the number of lines shown, the model completes the event. The product entity, the line
 * count and the purchase flag are shared by these steps, and removal detaches whatever is still
 * listening.
 */
#include "economy/events/starter_pack.h"

#include <fmt/format.h>

#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "config/static_data/entity.h"
#include "content/asset_cache.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "economy/events/starter_pack_model.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "economy/purchase/purchase_signals.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

void StarterPackItemView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("quantityLabel", quantityLabel);
    fields.Add("icon", icon);
}

void StarterPackView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("StickerBigLabel", StickerBigLabel);
    fields.Add("OldPrice", OldPrice);
    fields.Add("BuyButtonLabel", BuyButtonLabel);
    fields.Add("ItemsContainer", ItemsContainer);
    fields.Add("BuyButton", BuyButton);
    fields.Add("StarterPackItemTemplate", StarterPackItemTemplate);
    fields.Add("ItemSeparator", ItemSeparator);
    fields.Add("uiType", uiType);
}

void StarterPackMediator::OnRegister() {
    const auto config = _gameConfigDatabase->StarterPackConfig;
    const float rebate = config ? config->RebatePercentage : 0;
    // The cast drops any fraction: a rebate of 0.5 reads "50%". Without a config the label reads
    // "0%".
    _view->StickerBigLabel->SetText(fmt::format("{}%", static_cast<int>(rebate * 100)));

    _eventModel = _specialEventsService->GetModelByType(SpecialEventType::StarterPack);
    // Hooked up before the early returns below, so the button also responds when no product or
    // price was found; OnClickBuy checks for the product itself.
    _view->BuyButton->OnClick.Add(this, &StarterPackMediator::OnClickBuy);
    // The suffix is a member of the concrete model, not of the interface, hence the cast. A
    // missing model gives null here and leaves the view without lines.
    const auto starterPack = std::dynamic_pointer_cast<StarterPackModel>(_eventModel);
    _starterPackIAP =
        starterPack ? _inAppPurchaseService->GetEntityFromProductSuffix(starterPack->packSuffix) : nullptr;
    if (!_starterPackIAP) {
        return;
    }
    ShowBundle(_starterPackIAP);

    const auto product = _starterPackIAP->GetComponent<InAppPurchaseData>();
    const auto metadata =
        product ? _inAppPurchaseService->GetProductMetaDataFromProductSuffix(product->packageSuffix) : std::nullopt;
    // Without store metadata the lines stay visible and both price labels keep the text they had.
    if (!metadata) {
        return;
    }
    _view->BuyButtonLabel->SetText(metadata->localizedPriceString);
    // Works back from the reduced price: 4.99 at a rebate of 0.5 gives 4.99 / (1 - 0.5) = 9.98.
    // Unlike the button's label, this is a bare number without a currency sign.
    _view->OldPrice->SetText(fmt::format("{}", static_cast<float>(metadata->localizedPrice) / (1 - rebate)));
}

void StarterPackMediator::ShowBundle(const std::shared_ptr<Entity>& product) {
    const auto reward = product->GetComponent<RewardData>();
    if (!reward) {
        return;
    }
    const std::vector<TransactionItemVO>& lines = reward->currencyRewards;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The last line gets no separator, so three rewards make three lines and two separators.
        AddLine(lines[index].currencyType, lines[index].amount, index + 1 == lines.size());
    }
}

void StarterPackMediator::AddLine(CurrencyType currency, int amount, bool isLast) {
    const Ref<SceneObject> line = Instantiate(_view->StarterPackItemTemplate, _view->ItemsContainer);
    line->SetActive(true);
    if (const Ref<StarterPackItemView> item = line->GetComponentInChildren<StarterPackItemView>()) {
        item->quantityLabel->SetText(std::to_string(amount));
        // Hard and soft currency prefer a fixed picture from their pack icons, provided the list
        // is long enough to hold that index. Other currencies, and lists that are too short, fall
        // back to the general currency icon.
        const auto pick = [&]() -> std::shared_ptr<Sprite> {
            if (currency == CurrencyType::Hard && _assetCache->HardPackIcons.size() > 1) {
                return _assetCache->HardPackIcons[1].CachedAsset();
            }
            if (currency == CurrencyType::Soft && _assetCache->SoftPackIcons.size() > 2) {
                return _assetCache->SoftPackIcons[2].CachedAsset();
            }
            const auto icon = _assetCache->CurrencyIcons.find(currency);
            return icon == _assetCache->CurrencyIcons.end() ? nullptr : icon->second.CachedAsset();
        };
        // With no sprite found, the image keeps the one from its template.
        if (const auto sprite = pick()) {
            item->icon->SetSprite(sprite);
        }
    }
    if (!isLast) {
        Instantiate(_view->ItemSeparator, _view->ItemsContainer)->SetActive(true);
    }
    // Counted even if the template has no item view, because OnCurrencyUpdate compares this number
    // with the balance changes, one for each reward line.
    ++_numItems;
}

void StarterPackMediator::OnClickBuy() {
    const auto product = _starterPackIAP ? _starterPackIAP->GetComponent<InAppPurchaseData>() : nullptr;
    const auto productId =
        product ? _inAppPurchaseService->GetProductIdFromProductSuffix(product->packageSuffix) : std::nullopt;
    if (!productId) {
        return;
    }
    _productId = *productId;
    // The currencies are counted only while the pack's own product is granted, so that a purchase that fails leaves
    // nothing behind that a later change of a balance could mistake for the pack.
    _inAppRewardSignal->Add(this, &StarterPackMediator::OnInAppReward);
    _inAppRewardSucceededSignal->Add(this, &StarterPackMediator::OnInAppRewardSucceeded);
    // Comes after the listeners and the product id are in place, so that a grant arriving during
    // the dispatch itself is still recognised.
    _buyProductSignal->Dispatch(_productId);
    LogGameAction("purchased_clicked");
}

// The pending purchases may include other products, so the currencies are watched only if one
// record carries the id stored by the click. The product entity needs no null check: this listener
// is attached only after OnClickBuy has found it.
void StarterPackMediator::OnInAppReward(const InAppPurchasePendings& pendings) {
    const bool isOwn = std::ranges::any_of(
        pendings.InAppPurchases, [&](const PurchaseReceiptRecord& record) { return record.ProductId == _productId; });
    const auto reward = _starterPackIAP->GetComponent<RewardData>();
    if (!isOwn || !reward) {
        return;
    }
    // Each grant counts from zero, so changes left over from an earlier, incomplete count do not
    // add to it.
    _incItems = 0;
    for (const TransactionItemVO& line : reward->currencyRewards) {
        _currencyService->GetChangeSignalForCurrency(line.currencyType)
            .AddOnce(this, &StarterPackMediator::OnCurrencyUpdate);
    }
}

// The arguments are ignored; only the number of changes matters. With three lines, the first two
// calls just count and the third ends the offer.
void StarterPackMediator::OnCurrencyUpdate(int, TransactionType, bool) {
    if (++_incItems == _numItems) {
        // Set before CompleteEvent, which closes the popup: OnRemove reads this flag to report
        // "purchased" rather than "dismissed".
        purchasedSomething = true;
        StopCounting();
        _eventModel->CompleteEvent(true);
    }
}

// Ends the listening without completing the event, which is left to OnCurrencyUpdate.
void StarterPackMediator::OnInAppRewardSucceeded(int) {
    StopCounting();
}

void StarterPackMediator::StopCounting() {
    _inAppRewardSignal->RemoveAll(this);
    _inAppRewardSucceededSignal->RemoveAll(this);
    // OnRemove also comes through here when no product was ever found, so the entity may be null.
    if (const auto reward = _starterPackIAP ? _starterPackIAP->GetComponent<RewardData>() : nullptr) {
        for (const TransactionItemVO& line : reward->currencyRewards) {
            _currencyService->GetChangeSignalForCurrency(line.currencyType).RemoveAll(this);
        }
    }
}

void StarterPackMediator::OnRemove() {
    // A view that is already gone counts as a banner, for which nothing is reported.
    SendPopupEvent(_view ? _view->uiType : StarterPackUIType::Banner);
    StopCounting();
    if (_view && _view->BuyButton) {
        _view->BuyButton->OnClick.RemoveAll(this);
    }
}

void StarterPackMediator::LogGameAction(const std::string& action) {
    _analyticsKVXGameActionSignal->Dispatch({
        .context = StarterPackModel::kContext == "sagamap" ? "Saga_Map" : "Tablet",
        .action = action,
        .level = _playerModel->Properties().CurrentLevel,
    });
}

void StarterPackMediator::SendPopupEvent(StarterPackUIType type) {
    if (type != StarterPackUIType::Popup) {
        return;
    }
    // Sent for a purchase as well as for a dismissal; the "type" entry tells them apart, while the
    // action logged below is the same for both.
    _analyticsNamedEventSignal->Dispatch(
        "UI.StarterPackPopup", {{"context", StarterPackModel::kContext},
                                {"type", purchasedSomething ? "purchased" : "dismissed"},
                                {"case_number", std::to_string(_playerModel->Properties().LastAccessedCaseNumber)},
                                {"trigger", StarterPackModel::kActivationType}});
    LogGameAction("popup_dismissed");
}

}  // namespace tarnwick
