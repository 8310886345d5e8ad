/*
 * Shows a currency's balance as a number that can roll to its new value. A change signal reaches
 * the mediator as a delta, which the view adds to the value it is heading for. SetValue then
 * either shows the result at once or starts a tween whose steps go through ShowValue. One promise
 * stands for the whole roll, and the mediator waits for it before it plays the sound.
 */
#include "economy/bar/counter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "profile/currency_service_interface.h"
#include "ui_kit/flow/transition_signals.h"

namespace tarnwick {
namespace {

// Every roll takes this long, whatever the distance. A target that moves during a roll does not
// extend it.
constexpr float kRollSeconds = 1;

}  // namespace

void EconomyBarCurrencyView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("animationTargetTransform", _animationTargetTransform).Optional();
    fields.Add("storeButton", _storeButton).Optional();
    fields.Add("valueLabel", _valueLabel).Optional();
    fields.Add("icon", _icon).Optional();
    fields.Add("slider", _slider).Optional();
}

Vec2 EconomyBarCurrencyView::GetCurrencyAnimationTarget() const {
    // A counter without a target of its own receives the icons at its own object.
    return (_animationTargetTransform ? _animationTargetTransform : Object())->transform.Position();
}

void EconomyBarCurrencyView::SetBounds(int minValue, int maxValue) {
    _minValue = minValue;
    // Keeps the range from being inverted, which the clamp of a roll relies on. The value itself
    // is not clamped: with bounds of 0 and 30, a value of 40 stays 40.
    _maxValue = std::max(minValue, maxValue);
    ShowValue(_currentValue);
}

Promise<int> EconomyBarCurrencyView::SetValue(int newValue, bool useAnimation) {
    // Updated even during a roll, so that deltas add up: a counter at 100 that gets 50 and then 20
    // heads for 170, not 120.
    _finalValue = newValue;
    _rollTarget = newValue;
    // A running roll takes the new target even if no animation was asked for, so the number does
    // not jump.
    if (_currentPromise) {
        return *_currentPromise;
    }
    const int delta = newValue - _currentValue;
    if (delta == 0 || !useAnimation) {
        ShowValue(newValue);
        return Promise<int>::Resolved(delta);
    }
    // Must exist before the tween starts, because the completion resolves the promise that it
    // finds here, and further calls join the roll by it.
    _currentPromise.emplace();
    AnimationValueChange(newValue, ClampAnimationValue());
    return *_currentPromise;
}

std::string EconomyBarCurrencyView::GetValueText() const {
    // Counts from the lower bound: a value of 250 with a minimum of 100 reads "150".
    return std::to_string(_currentValue - _minValue);
}

void EconomyBarCurrencyView::ShowValue(int value) {
    _currentValue = value;
    if (_slider) {
        // A value at the maximum fills the slider without InverseLerp, which has no range to work
        // with when both bounds are equal.
        _slider->SetValue(IsMaxedOut() ? 1
                                       : InverseLerp(static_cast<float>(_minValue), static_cast<float>(_maxValue),
                                                     static_cast<float>(value)));
    }
    if (_valueLabel) {
        _valueLabel->SetText(GetValueText());
    }
}

void EconomyBarCurrencyView::AnimationValueChange(int newValue, bool doClamp) {
    const int from = _currentValue;
    // With bounds of 0 and 100, a new value of 130 rolls to 100, while the final value stays 130
    // and later deltas build on that.
    _rollTarget = doClamp ? std::clamp(newValue, _minValue, _maxValue) : newValue;
    // The tween carries a fraction, since a float cannot hold every balance.
    const auto showFraction = [this, from](float fraction) {
        // Reads the target at each step, so a change in mid-roll takes effect at once. Halfway
        // from 100 to 170 this shows 135, and a fraction of 1 gives exactly the target.
        ShowValue(static_cast<int>(std::lerp(double(from), double(_rollTarget), double(fraction))));
    };
    Tweens::Value(Object(), 0, 1, kRollSeconds, {this, showFraction})
        .WithEase(EaseType::easeOutQuad)
        .OnComplete({this, [this, delta = _rollTarget - from] { OnValueChangeCompleted(delta); }});
}

void EconomyBarCurrencyView::OnValueChangeCompleted(int delta) {
    // The promise's handlers may start the next roll.
    if (const auto promise = std::exchange(_currentPromise, std::nullopt)) {
        promise->Resolve(delta);
    }
}

void EconomyBarCurrencyMediator::OnRegister() {
    _startTransitionSignal->Add(this, [this](TransitionType, TransitionDirection direction, bool) {
        // Stays true from the start of an outward transition until one in another direction
        // starts, and keeps the counter silent meanwhile.
        _inTransition = direction == TransitionDirection::Out;
    });
    if (!_view->Initialized()) {
        Init();
    }
}

void EconomyBarCurrencyMediator::Init() {
    using Self = EconomyBarCurrencyMediator;
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _setEconomyBarVisibleSignal->Add(this, &Self::OnCurrencyBarVisibilityChanged);
    _setEconomyBarCurrencyViewVisibleSignal->Add(this, &Self::OnSetEconomyBarCurrencyViewVisible);
    _setEconomyBarCurrencyResultsValue->Add(this, &Self::OnSetEconomyBarCurrencyResultsValue);
    _setEconomyBarCurrencyViewButtonsInteractivitySignal->Add(this,
                                                              &Self::OnSetEconomyBarCurrencyViewButtonsInteractivity);
    if (_view->StoreButton()) {
        _view->StoreButton()->OnClick.Add(this, &Self::OnStoreButtonClick);
    }
    _currencyService->GetChangeSignalForCurrency(_view->GetCurrencyType()).Add(this, &Self::OnCurrencyChanged);
    // Sets the starting balance, since the change signal brings only deltas to add to it.
    InitValue();
}

void EconomyBarCurrencyMediator::InitValue() {
    _view->SetValue(_currencyService->GetCurrencyAmount(_view->GetCurrencyType()), false);
}

Promise<int> EconomyBarCurrencyMediator::ApplyValueChange(int deltaValue, bool giveFeedback) {
    // Feedback means both the roll and the sound, and the sound comes when the roll has ended.
    return _view->ChangeValueBy(deltaValue, giveFeedback).Then(this, [this, giveFeedback](int delta) {
        OnValueChangeApplied(delta, giveFeedback);
    });
}

void EconomyBarCurrencyMediator::OnValueChangeApplied(int delta, bool giveFeedback) {
    if (giveFeedback) {
        PlayCurrencySound(delta);
    }
}

void EconomyBarCurrencyMediator::OnCurrencyChanged(int deltaValue, TransactionType /*transactionType*/,
                                                   bool giveFeedback) {
    ApplyValueChange(deltaValue, giveFeedback);
}

void EconomyBarCurrencyMediator::OnCurrencyBarVisibilityChanged(bool visible) {
    _isVisible = visible;
    if (visible) {
        // Reads the balance afresh, which also replaces a value set by the results signal.
        InitValue();
    }
}

void EconomyBarCurrencyMediator::OnSetEconomyBarCurrencyViewVisible(CurrencyType currency, bool visible) {
    if (currency == _view->GetCurrencyType()) {
        // Energy never holds the player up, so its counter never shows.
        OnCurrencyBarVisibilityChanged(visible && currency != CurrencyType::Energy);
        // Uses the flag that the call above has just stored, so energy stays hidden even when it
        // is asked to show.
        _view->SetActive(_isVisible);
    }
}

void EconomyBarCurrencyMediator::OnSetEconomyBarCurrencyViewButtonsInteractivity(CurrencyType currency,
                                                                                 bool interactable) {
    if (currency == _view->GetCurrencyType() && _view->StoreButton()) {
        _view->StoreButton()->Interactable = interactable;
    }
}

void EconomyBarCurrencyMediator::OnSetEconomyBarCurrencyResultsValue(CurrencyType currency, int value) {
    if (currency == _view->GetCurrencyType()) {
        // Shows the given value in place of the balance. Later deltas add to it until InitValue
        // runs again.
        _view->SetValue(value, false);
    }
}

void EconomyBarCurrencyMediator::PlayCurrencySound(int changeAmount) const {
    if (changeAmount != 0 && !_inTransition) {
        Audio::Get().PlaySound(changeAmount > 0 ? _view->CollectSound() : _view->SpendSound());
    }
}

}  // namespace tarnwick
