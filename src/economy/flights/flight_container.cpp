/*
 * Flies a transaction's icons between a counter and another place, and shows the amount of a
 * spend. The mediator fills the container with inactive icons once the view has its currency, and
 * AnimateTransaction then launches them one by one from a routine. The last landing ends a flight
 * without text, while a debit ends with its text animation. Both ways lead to DispatchComplete,
 * which resets the view before it tells its listeners. Most methods read _flight without a check,
 * so they need a flight in progress.
 */
#include "economy/flights/flight_container.h"

#include <algorithm>

#include "core/tween/tween_group.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"

namespace tarnwick {

// Caps the icons, not the amount: 3 gives three icons, and anything above the limit gives the
// limit. The label still shows the full sum.
int CurrencyAnimationContainerView::GetFakeTransactionAmount(int actualAmount) {
    return std::min(actualAmount, CurrencyAnimationService::kMaxItemPerTransaction);
}

void CurrencyAnimationContainerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("container", container);
    fields.Add("textFX", _textFX);
    fields.Add("transactionLabel", _transactionLabel);
    fields.Add("currencyImage", _currencyImage);
    fields.Add("textTweenGroup", _textTweenGroup);
    fields.Add("tweenData", _tweenData).Required();
    fields.Add("hardSprite", _hardSprite);
    fields.Add("softSprite", _softSprite);
    fields.Add("energySprite", _energySprite);
    fields.Add("starsSprite", _starsSprite);
    fields.Add("delay", _delay);
    fields.Add("speed", _speed);
    // A debit finishes through this method alone, so the text animation has to call it by this
    // name.
    fields.Method("OnTextAnimComplete", this, &CurrencyAnimationContainerView::OnTextAnimComplete);
}

void CurrencyAnimationContainerView::Reset() {
    RecallItems();
    _flight = nullptr;
    SetActive(false);
}

void CurrencyAnimationContainerView::SetCurrencyType(CurrencyType type, std::shared_ptr<Template> itemTemplate) {
    currencyType = type;
    currencyTemplate = std::move(itemTemplate);
    // Must come last, because CreateItems reads currencyTemplate during this dispatch.
    mediatorCallback.Dispatch();
}

void CurrencyAnimationContainerView::AnimateTransaction(std::shared_ptr<CurrencyAnimationData> animData,
                                                        Vec2 counterPosition) {
    _flight = std::move(animData);
    _amount = GetFakeTransactionAmount(_flight->amount);
    _landed = 0;
    // With no icons there would be no landing to end the flight, so it completes here and
    // listeners still hear of it.
    if (_amount == 0) {
        DispatchComplete();
        return;
    }

    const bool isCredit = _flight->transactionType == TransactionType::Credit;
    SetActive(true);
    // The container sits at the destination, so each icon flies to its local origin.
    GetTransform().SetPosition(isCredit ? counterPosition : _flight->dynamicPosition);
    _textFX->SetActive(ShouldShowText());
    if (ShouldShowText()) {
        SetTextFX();
    }
    _launching = StartRoutine(LaunchItems(isCredit ? _flight->dynamicPosition : counterPosition));
}

void CurrencyAnimationContainerView::CancelTransaction() {
    RecallItems();
    // With the icons gone no landing can end a credit, so it completes here. A debit waits for
    // OnTextAnimComplete.
    if (!ShouldShowText()) {
        DispatchComplete();
    }
}

std::shared_ptr<Sprite> CurrencyAnimationContainerView::GetCurrencyIcon() const {
    switch (_flight->currencyType) {
        case CurrencyType::Soft: return _softSprite;
        case CurrencyType::Hard: return _hardSprite;
        case CurrencyType::Stars: return _starsSprite;
        case CurrencyType::Energy: return _energySprite;
        default: return nullptr;
    }
}

Routine CurrencyAnimationContainerView::LaunchItems(Vec2 start) {
    for (int index = 0; index < _amount; ++index) {
        // The child exists because _amount is at most the number of icons that CreateItems made.
        // If the point can't be converted, the icon starts at the origin, which is also its
        // target.
        Launch(*container->Child(index), container->transform.ToLocal(start).value_or(Vec2()));
        co_await Seconds(_delay);
    }
}

void CurrencyAnimationContainerView::Launch(SceneObject& item, Vec2 start) {
    // Each icon gets its own copy, since the start point differs by flight and _tweenData is
    // shared by all launches.
    const auto flight = std::make_shared<TweenData>(*_tweenData);
    flight->FromVector3 = {start.x, start.y, 0};
    flight->ToVector3 = {};
    // Equal durations make the icons land in launch order, on which OnTweenComplete relies.
    flight->duration = _speed;

    item.transform.SetLocalPosition(start);
    item.SetActive(true);
    TweenGroup& group = *item.GetComponent<TweenGroup>();
    group.tweenParameter.at(0)->data = flight;
    group.OnTweenComplete.Add(this, &CurrencyAnimationContainerView::OnTweenComplete);
    group.PlayGroup();
}

void CurrencyAnimationContainerView::RecallItems() {
    // Stopped first, or the routine would go on launching icons after the recall.
    _launching.Stop();
    for (const Ref<SceneObject>& item : container->Children()) {
        item->GetComponent<TweenGroup>()->CancelAll(false);
        item->SetActive(false);
    }
}

void CurrencyAnimationContainerView::OnTweenComplete() {
    // The icons land in the order of their launch.
    container->Child(_landed)->SetActive(false);
    // With three icons _landed goes 1, 2, 3, and the third landing completes a credit.
    if (++_landed == _amount && !ShouldShowText()) {
        DispatchComplete();
    }
}

void CurrencyAnimationContainerView::SetTextFX() {
    // A spend of 50 reads "-50".
    _transactionLabel->SetText(std::to_string(-_flight->amount));
    _currencyImage->SetSprite(GetCurrencyIcon());
    _textTweenGroup->PlayGroup();
}

void CurrencyAnimationContainerView::OnTextAnimComplete() {
    _textFX->transform.SetLocalPosition({});
    DispatchComplete();
}

void CurrencyAnimationContainerView::DispatchComplete() {
    // Reset clears _flight, so this copy keeps the data for the listeners. Resetting first also
    // means that they find the container idle.
    const auto flight = _flight;
    Reset();
    animCompleteSignal.Dispatch(flight);
}

void CurrencyAnimationContainerMediator::OnRegister() {
    _view->mediatorCallback.AddOnce(this, &CurrencyAnimationContainerMediator::CreateItems);
}

void CurrencyAnimationContainerMediator::CreateItems() {
    // Makes the largest number a flight can need, so later flights reuse these icons instead of
    // creating more.
    for (int count = 0; count < CurrencyAnimationService::kMaxItemPerTransaction; ++count) {
        Instantiate(_view->currencyTemplate, _view->container)->SetActive(false);
    }
}

}  // namespace tarnwick
