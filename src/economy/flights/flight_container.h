#pragma once

#include "di/mediator.h"
#include "economy/flights/currency_animation_service.h"
#include "frame/views/mediated_view.h"
#include "ui_kit/pools/object_pool.h"

namespace tarnwick {

class Image;
class Sprite;
class Text;
class TweenData;

/// Marks one flying icon, whose object also carries the `TweenGroup` that moves it.
class CurrencyAnimationItemView : public MediatedView, public IPoolable {
public:
    void Reset() override { SetActive(false); }
};

/// Flies up to ten icons of one currency to the place where it sits. A spend also floats its amount there.
class CurrencyAnimationContainerView : public MediatedView, public IPoolable {
public:
    static int GetFakeTransactionAmount(int actualAmount);

    void Describe(Fields& fields) override;
    void Reset() override;

    void SetCurrencyType(CurrencyType type, std::shared_ptr<Template> itemTemplate);
    /// Null while it is idle.
    const std::shared_ptr<CurrencyAnimationData>& Flight() const { return _flight; }

    /// A credit flies to the counter, and anything else away from it.
    void AnimateTransaction(std::shared_ptr<CurrencyAnimationData> animData, Vec2 counterPosition);
    /// Takes the icons away. A credit ends at once, and a spend still with its text.
    void CancelTransaction();

    /// Raised when the currency is set.
    Signal<> mediatorCallback;
    Signal<std::shared_ptr<CurrencyAnimationData>> animCompleteSignal;

    CurrencyType currencyType = CurrencyType::Undefined;
    std::shared_ptr<Template> currencyTemplate;
    /// The parent of the icons.
    Ref<SceneObject> container;

private:
    bool ShouldShowText() const { return _flight->transactionType == TransactionType::Debit; }
    std::shared_ptr<Sprite> GetCurrencyIcon() const;
    Routine LaunchItems(Vec2 start);
    void Launch(SceneObject& item, Vec2 start);
    void RecallItems();
    void OnTweenComplete();
    void SetTextFX();
    void OnTextAnimComplete();
    void DispatchComplete();

    Ref<SceneObject> _textFX;
    Ref<Text> _transactionLabel;
    Ref<Image> _currencyImage;
    Ref<TweenGroup> _textTweenGroup;
    std::shared_ptr<TweenData> _tweenData;
    std::shared_ptr<Sprite> _hardSprite;
    std::shared_ptr<Sprite> _softSprite;
    std::shared_ptr<Sprite> _energySprite;
    std::shared_ptr<Sprite> _starsSprite;
    /// Seconds between two launches, and of one icon's flight.
    float _delay = 0.5F;
    float _speed = 1;

    std::shared_ptr<CurrencyAnimationData> _flight;
    RoutineHandle _launching;
    /// The icons of this flight, and how many of them have landed.
    int _amount = 0;
    int _landed = 0;
};

/// Fills a container with icons once it knows its currency.
class CurrencyAnimationContainerMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void CreateItems();

    InjectView<CurrencyAnimationContainerView> _view{this};
};

}  // namespace tarnwick
