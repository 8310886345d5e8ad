#pragma once

#include <limits>
#include <optional>

#include "di/mediator.h"
#include "engine/animation/tweens.h"
#include "engine/event/promise.h"
#include "frame/views/mediated_view.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class Button;
class ICurrencyService;
class Image;
class Slider;
class Text;
struct StartTransitionSignal;

/// Something that currency icons can fly to.
class ICurrencyAnimatable {
public:
    virtual ~ICurrencyAnimatable() = default;

    /// A world position.
    virtual Vec2 GetCurrencyAnimationTarget() const = 0;
};

/// The base of the counters: a number that rolls to a currency's balance, perhaps with a slider and a store button.
class EconomyBarCurrencyView : public MediatedView, public ICurrencyAnimatable {
public:
    void Describe(Fields& fields) override;

    virtual CurrencyType GetCurrencyType() const = 0;
    virtual std::string CollectSound() const { return ""; }
    virtual std::string SpendSound() const { return ""; }
    Vec2 GetCurrencyAnimationTarget() const override;

    /// Empty for a counter that leads to no store.
    const Ref<Button>& StoreButton() const { return _storeButton; }

    /// The value shown, and the one that it is heading for.
    int CurrentValue() const { return _currentValue; }
    int FinalValue() const { return _finalValue; }
    bool IsRolling() const { return _currentPromise.has_value(); }
    void SetBounds(int minValue, int maxValue);

    /// Resolves with the change shown. During a roll it only moves that roll's end, and shares its promise.
    Promise<int> SetValue(int newValue, bool useAnimation);
    Promise<int> ChangeValueBy(int deltaValue, bool useAnimation) {
        return SetValue(_finalValue + deltaValue, useAnimation);
    }

protected:
    virtual bool ClampAnimationValue() const { return true; }
    virtual std::string GetValueText() const;
    virtual void ShowValue(int value);

    int MinValue() const { return _minValue; }
    int MaxValue() const { return _maxValue; }
    bool IsMaxedOut() const { return _currentValue == _maxValue; }

    Ref<Image> _icon;

private:
    void AnimationValueChange(int newValue, bool doClamp);
    void OnValueChangeCompleted(int delta);

    Ref<SceneObject> _animationTargetTransform;
    Ref<Button> _storeButton;
    Ref<Text> _valueLabel;
    Ref<Slider> _slider;

    int _currentValue = 0;
    int _finalValue = 0;
    /// Where the roll ends: the final value, unless that was out of bounds when the roll began.
    int _rollTarget = 0;
    int _minValue = 0;
    int _maxValue = std::numeric_limits<int>::max();
    std::optional<Promise<int>> _currentPromise;
};

/// Keeps a counter in step with its balance, and obeys the bar's signals.
class EconomyBarCurrencyMediator : public Mediator {
public:
    void OnRegister() override;

protected:
    virtual void Init();
    /// Shows the balance without a roll.
    virtual void InitValue();
    virtual Promise<int> ApplyValueChange(int deltaValue, bool giveFeedback);
    virtual void OnValueChangeApplied(int delta, bool giveFeedback);
    virtual void OnStoreButtonClick() {}

    bool IsVisible() const { return _isVisible; }

    InjectView<EconomyBarCurrencyView> _view{this};
    Inject<ICurrencyService> _currencyService{this};

private:
    void OnCurrencyChanged(int deltaValue, TransactionType transactionType, bool giveFeedback);
    void OnCurrencyBarVisibilityChanged(bool visible);
    void OnSetEconomyBarCurrencyViewVisible(CurrencyType currency, bool visible);
    void OnSetEconomyBarCurrencyViewButtonsInteractivity(CurrencyType currency, bool interactable);
    void OnSetEconomyBarCurrencyResultsValue(CurrencyType currency, int value);
    void PlayCurrencySound(int changeAmount) const;

    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<StartTransitionSignal> _startTransitionSignal{this};
    Inject<SetEconomyBarVisibleSignal> _setEconomyBarVisibleSignal{this};
    Inject<SetEconomyBarCurrencyViewVisibleSignal> _setEconomyBarCurrencyViewVisibleSignal{this};
    Inject<SetEconomyBarCurrencyViewButtonsInteractivitySignal> _setEconomyBarCurrencyViewButtonsInteractivitySignal{
        this};
    Inject<SetEconomyBarCurrencyResultsValue> _setEconomyBarCurrencyResultsValue{this};

    bool _isVisible = true;
    bool _inTransition = false;
};

}  // namespace tarnwick
