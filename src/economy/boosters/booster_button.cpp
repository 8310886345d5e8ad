/*
 * Runs the pre-game booster buttons and the indicators of which boosters are on. BoosterType picks
 * the currency that holds the stock, so a booster button is a counter of that currency with a
 * price added. A click checks the price, registers the flight of the coins and dispatches the
 * activation signal; the purchase itself is left to the signal's handler. The indicators take
 * their state from the game model and use the currency's change signal only as a prompt to read it
 * again.
 */
#include "economy/boosters/booster_button.h"

#include "case/model/game_model.h"
#include "content/asset_cache.h"
#include "economy/flights/currency_animation_service.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/saved/currency_stack.h"
#include "ui_kit/popups/info_bubble.h"
#include "ui_kit/widgets/task_button.h"

namespace tarnwick {
namespace {

// Earlier tweens are cancelled first, so that two pulses do not fight over one scale. Growing
// takes 0.3 seconds and shrinking 0.2, half a second in all. The inner lambda holds its own copy
// of the reference, because it runs after this function has returned.
void Pulse(const Ref<SceneObject>& object) {
    Tweens::Cancel(object);
    Tweens::Scale(object, {1.3F, 1.3F}, 0.3F).WithEase(EaseType::easeOutQuad).OnComplete([object] {
        Tweens::Scale(object, {1, 1}, 0.2F).WithEase(EaseType::easeInQuad);
    });
}

}  // namespace

void BoosterView::Describe(Fields& fields) {
    EconomyBarCurrencyView::Describe(fields);
    fields.Add("BoosterType", BoosterType);
    fields.Add("CurrencyButtonView", _currencyButtonView);
    fields.Add("InfoBubbleView", _infoBubbleView).Optional();
    fields.Add("BoosterNameKey", _boosterNameKey);
    fields.Add("BoosterDescriptionKey", _boosterDescriptionKey);
    fields.Add("quantityBadge", _quantityBadge);
    fields.Add("emptyColor", _emptyColor);
    fields.Add("fullColor", _fullColor);
}

void BoosterView::RefreshView() {
    // The cost may be set before the view is initialized. It is stored all the same, and a later
    // refresh shows it.
    if (!Initialized()) {
        return;
    }
    // The lookup is guarded because at() throws for a currency without a sprite.
    if (_icon && CurrencySprites.contains(GetCurrencyType())) {
        _icon->SetSprite(CurrencySprites.at(GetCurrencyType()).CachedAsset());
    }
    if (_infoBubbleView) {
        _infoBubbleView->SetText(LocalizationManager->GetString(_boosterNameKey),
                                 LocalizationManager->GetString(_boosterDescriptionKey));
    }
    _currencyButtonView->SetData(CurrencyType::Soft, _softCurrencyCost);
}

void BoosterView::SetSoftCurrencyCost(int cost) {
    _softCurrencyCost = cost;
    RefreshView();
}

void BoosterView::ShowActivation() const {
    Pulse(_quantityBadge->Object());
}

void BoosterView::ShowValue(int value) {
    EconomyBarCurrencyView::ShowValue(value);
    // The colour follows FinalValue, as the text does, and not the value passed in, so badge and
    // number agree.
    _quantityBadge->SetColor(FinalValue() == 0 ? _emptyColor : _fullColor);
}

void BoosterMediator::Init() {
    EconomyBarCurrencyMediator::Init();
    // The sprites must be in place before the cost is set, since setting the cost refreshes the
    // view and with it the icon.
    _boosterView->CurrencySprites = _assetCache->ButtonCurrencyIcons;
    _boosterView->SetSoftCurrencyCost(Cost().AmountOf(CurrencyType::Soft));
    if (_view->FinalValue() > 0) {
        _boosterView->ShowActivation();
    }
    _currencyService->GetChangeSignalForCurrency(_view->GetCurrencyType()).Add(this, [this] {
        _boosterView->ShowActivation();
    });
}

void BoosterMediator::OnStoreButtonClick() {
    if (_currencyService->CanAfford(Cost())) {
        // Registered before the dispatch, so that the flight is known by the time a handler spends
        // the coins.
        _currencyAnimationModel->RegisterForTransaction(Cost().AmountOf(CurrencyType::Soft), CurrencyType::Soft,
                                                        TransactionType::Debit, _view->GetCurrencyAnimationTarget());
        _activateBoosterSignal->Dispatch(_boosterView->BoosterType);
    }
}

const CostVO& BoosterMediator::Cost() const {
    // Each booster on sale needs an entry in BoosterCosts, as at() throws without one.
    return *_gameModel->BoosterCosts.at(_boosterView->BoosterType);
}

void ActiveBoosterView::Describe(Fields& fields) {
    using enum tarnwick::BoosterType;
    MediatedView::Describe(fields);
    fields.Add("BoosterType", BoosterType);
    fields.Add("ActiveGroup", _activeGroup);
    fields.Add("background", _background);
    fields.Add("icon", _icon);
    fields.Add("slowdownBackgroundSprite", _looks[Slowdown].background);
    fields.Add("slowdownIconSprite", _looks[Slowdown].icon);
    fields.Add("hintsBackgroundSprite", _looks[Hints].background);
    fields.Add("hintsIconSprite", _looks[Hints].icon);
    fields.Add("multiplierBackgroundSprite", _looks[Multiplier].background);
    fields.Add("multiplierIconSprite", _looks[Multiplier].icon);
}

void ActiveBoosterView::Show(bool isActive) {
    _activeGroup->SetActive(isActive);
    if (isActive) {
        Pulse(Object());
    }
    // The sprites are set even when the group is hidden, so they are right when it next appears.
    UpdateSprites();
}

void ActiveBoosterView::UpdateSprites() {
    _background->SetSprite(_looks[BoosterType].background);
    _icon->SetSprite(_looks[BoosterType].icon);
}

void ActiveBoosterMediator::OnRegister() {
    // The view is set up once, while the change signal is connected at each registration.
    if (!_view->Initialized()) {
        _view->Init();
        ShowState();
    }
    _currencyService->GetChangeSignalForCurrency(BoosterTypeExtensions::ToMappedCurrencyType(_view->BoosterType))
        .Add(this, &ActiveBoosterMediator::ShowState);
}

void ActiveBoosterMediator::ShowState() {
    _view->Show(_gameModel->IsBoosterActive(_view->BoosterType));
}

}  // namespace tarnwick
