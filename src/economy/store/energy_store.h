#pragma once

#include <vector>

#include "economy/store/store_list.h"
#include "economy/store/stores_container.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class CurrencyAnimationService;
class EnergyConsumableDatabase;
class EnergyConsumableElementView;
class EnergyPackData;
class EnergyPackDatabase;
class EnergyPackElementView;
class HintsArrowAnimation;
class HorizontalLayoutGroup;
class ICurrencyService;
class IEnergyService;
class ITimeDispatcher;
class ITimeFormatUtils;
class PriceData;
class RewardData;
class Sprite;
struct CurrencyTransactionSignal;
struct TransactionItemVO;
struct AnalyticsKVXInAppCurrencySignal;
struct AnalyticsPurchaseSignal;

/// The energy store: the wait for the next point of energy, the packs on sale and the consumables owned.
class EnergyStoreView : public AbstractStoreView {
public:
    void Describe(Fields& fields) override;

    /// Seconds to the next point; 0 when energy is full.
    void UpdateNextEnergy(int nextEnergyTime);

    Ref<Text> nextEnergyLabel;
    Ref<Text> titleLabel;
    Ref<Text> timeLabel;
    Ref<SceneObject> timeContainer;
    std::shared_ptr<ITimeFormatUtils> TimeFormatUtils;
};

/// Keeps the wait up to date while the store is open.
class EnergyStoreMediator : public AbstractStoreMediator {
public:
    void OnRegister() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSecond(int epochSeconds);

    InjectView<EnergyStoreView> _energyStoreView{this};
    Inject<IEnergyService> _energyService{this};
    Inject<ITimeFormatUtils> _timeFormatUtils{this};
    Inject<ITimeDispatcher> _timeDispatcher{this};

    bool _isRegistered = false;
};

/// The row of energy packs.
class EnergyPacksView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    std::shared_ptr<Template> energyPackElementViewTemplate;
    Ref<HorizontalLayoutGroup> energyPacksLayoutGroup;
    std::vector<Ref<EnergyPackElementView>> energyStoreElementViews;
};

class EnergyPacksMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<EnergyPacksView> _view{this};
    Inject<EnergyPackDatabase> _energyPackDatabase{this};
};

/// One pack: the consumables that it holds and its price in bucks.
class EnergyPackElementView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The pulse that says the purchase went through.
    void ValidateTransaction() const;

    std::shared_ptr<PriceData> Price() const;
    std::shared_ptr<RewardData> Reward() const;
    std::shared_ptr<EnergyPackData> Pack() const;

    Ref<HorizontalLayoutGroup> layoutGroup;
    Ref<Button> purchaseButton;
    Ref<Text> purchaseButtonLabel;
    std::shared_ptr<Template> packItemTemplate;
    std::shared_ptr<Template> separatorTemplate;
    Ref<SceneObject> productRectTransform;

private:
    void BuildItems();
    Routine FreezeLayout(Ref<SceneObject> lastSeparator);

    mutable std::shared_ptr<EnergyPackData> _energyPackData;
    mutable std::shared_ptr<RewardData> _rewardData;
    mutable std::shared_ptr<PriceData> _priceData;
};

/// Buys the pack with bucks.
class EnergyPackElementMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnPurchaseClicked();
    void OnPriceCurrencyChanged();

    InjectView<EnergyPackElementView> _view{this};
    Inject<CurrencyTransactionSignal> _currencyTransactionSignal{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<AnalyticsKVXInAppCurrencySignal> _analyticsKVXInAppCurrencySignal{this};
    Inject<AnalyticsPurchaseSignal> _analyticsPurchaseSignal{this};

    bool _clicked = false;
};

/// One kind of consumable in a pack: how many, and how much energy each gives.
class EnergyPackItemView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    void UpdateEnergyQuantity(int energy);

    Ref<Image> itemIcon;
    Ref<Text> quantityLabel;
    Ref<Text> energyLabel;
    std::shared_ptr<Sprite> smallItemSprite;
    std::shared_ptr<Sprite> mediumItemSprite;
    std::shared_ptr<Sprite> largeItemSprite;

private:
    int _energyQuantity = -1;
};

class EnergyPackItemMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<EnergyPackItemView> _view{this};
    Inject<EnergyConsumableDatabase> _energyConsumableDatabase{this};
};

/// The row of consumables that the player owns.
class EnergyConsumablesView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    Ref<HorizontalLayoutGroup> consumablesLayoutGroup;
    std::shared_ptr<Template> energyConsumableElementViewTemplate;
    std::vector<Ref<EnergyConsumableElementView>> energyConsumableElementViews;
};

class EnergyConsumablesMediator : public Mediator {
public:
    void OnRegister() override;

private:
    InjectView<EnergyConsumablesView> _view{this};
    Inject<EnergyConsumableDatabase> _energyConsumableDatabase{this};
};

/// One consumable: how many the player has, and a button that turns one into energy.
class EnergyConsumableElementView : public MediatedView {
public:
    enum class State { Locked, Unlocked };

    void Describe(Fields& fields) override;
    void RefreshView() override;
    void OnEnabled() override;

    void UpdateQuantity(int inventoryNum, bool animate);

    std::shared_ptr<PriceData> Price() const;
    std::shared_ptr<RewardData> Reward() const;

    Ref<Text> energyLabel;
    Ref<Text> quantityLabel;
    Ref<Text> buttonLabel;
    Ref<Button> consumeButton;
    Ref<Image> consumableIcon;
    Ref<SceneObject> quantityIcon;
    Ref<SceneObject> badgeRectTransform;
    Ref<SceneObject> consumRectTransform;
    std::shared_ptr<Sprite> smallIcon;
    std::shared_ptr<Sprite> mediumIcon;
    std::shared_ptr<Sprite> largeIcon;
    Ref<HintsArrowAnimation> arrowAnimation;

private:
    void ApplyState();
    Routine PlayArrowAtEndOfFrame();

    mutable std::shared_ptr<RewardData> _rewardData;
    mutable std::shared_ptr<PriceData> _priceData;
    int _quantity = -1;
    State _currentState = State::Locked;
};

/// Shows the stock of one consumable and uses one on request.
class EnergyConsumableElementMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnQuantityChanged();
    void OnConsumeClicked();

    InjectView<EnergyConsumableElementView> _view{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<CurrencyTransactionSignal> _currencyTransactionSignal{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<ICurrencyService> _currencyService{this};

    int _consumableQuantity = 0;
    CurrencyType _currencyType = CurrencyType::Undefined;
};

/// The sprite of a consumable type, none for any other currency.
const std::shared_ptr<Sprite>& ConsumableSprite(CurrencyType type, const std::shared_ptr<Sprite>& small,
                                                const std::shared_ptr<Sprite>& medium,
                                                const std::shared_ptr<Sprite>& large);

}  // namespace tarnwick
