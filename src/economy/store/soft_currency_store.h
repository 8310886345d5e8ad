#pragma once

#include <vector>

#include "economy/bar/counter.h"
#include "economy/store/store_list.h"
#include "economy/store/stores_container.h"

namespace tarnwick {

class CurrencyAnimationService;
class GridLayoutGroup;
class ICurrencyService;
class PriceData;
class RewardData;
class SoftCurrencyPackData;
class SoftCurrencyPackDatabase;
class SoftCurrencyPackElementView;
class Sprite;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsPurchaseSignal;
struct CurrencyTransactionSignal;

/// The coin store: a row of coin packs, each with its own picture, and the bucks that pay for them.
class SoftCurrencyStoreView : public AbstractStoreView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    void ShowWallet(int bucks) const;

    std::shared_ptr<Template> softCurrencyPackElementViewTemplate;
    Ref<LayoutGroup> softCurrencyPacksLayoutGroup;
    std::vector<Ref<SoftCurrencyPackElementView>> softCurrencyStoreElementViews;
    /// By position in the row.
    std::vector<std::shared_ptr<Sprite>> packSprites;
    /// The player's bucks. The pre-game screen hides their counter in the bar.
    Ref<Text> walletLabel;
};

class SoftCurrencyStoreMediator : public AbstractStoreMediator {
public:
    void OnRegister() override;

private:
    void OnBucksChanged();

    InjectView<SoftCurrencyStoreView> _softCurrencyStoreView{this};
    Inject<SoftCurrencyPackDatabase> _softCurrencyPackDatabase{this};
    Inject<ICurrencyService> _currencyService{this};
};

/// One coin pack, whose button works only while the player can pay for it.
class SoftCurrencyPackElementView : public MediatedView, public ICurrencyAnimatable {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    void UpdateButton() const;
    Vec2 GetCurrencyAnimationTarget() const override { return GetTransform().Position(); }

    std::shared_ptr<PriceData> Price() const;
    std::shared_ptr<RewardData> Reward() const;
    std::shared_ptr<SoftCurrencyPackData> Pack() const;

    Ref<Button> purchaseButton;
    Ref<Text> quantityLabel;
    Ref<Text> promoLabel;
    Ref<SceneObject> promoTag;
    Ref<Image> packIcon;
    Ref<Text> priceLabel;
    /// Says why the button does not work, while it does not.
    Ref<SceneObject> shortageNote;
    /// Handed over by the mediator.
    std::shared_ptr<ICurrencyService> CurrencyService;

private:
    mutable std::shared_ptr<SoftCurrencyPackData> _softCurrencyPackData;
    mutable std::shared_ptr<RewardData> _rewardData;
    mutable std::shared_ptr<PriceData> _priceData;
};

/// Buys the pack through an ordinary transaction.
class SoftCurrencyPackElementMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnPurchaseClicked();
    void OnPriceCurrencyChanged();

    InjectView<SoftCurrencyPackElementView> _view{this};
    Inject<CurrencyTransactionSignal> _currencyTransactionSignal{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsPurchaseSignal> _analyticsPurchaseSignal{this};

    bool _clicked = false;
};

}  // namespace tarnwick
