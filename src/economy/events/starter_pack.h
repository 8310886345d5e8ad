#pragma once

#include <memory>
#include <string>

#include "di/mediator.h"
#include "engine/reflect/enum_names.h"
#include "frame/views/mediated_view.h"
#include "profile/saved/currency_type.h"

namespace tarnwick {

class AssetCache;
class Button;
class Entity;
class Image;
class ICurrencyService;
class IGameConfigDatabase;
class ISpecialEventModel;
class InAppPurchaseService;
class PlayerModel;
class SpecialEventsService;
class Template;
class Text;
enum class TransactionType;
struct AnalyticsKVXGameActionSignal;
struct AnalyticsNamedEventSignal;
struct BuyProductSignal;
struct InAppPurchasePendings;
struct InAppRewardSignal;
struct InAppRewardSucceededSignal;

enum class StarterPackUIType { Banner, Popup };
TARNWICK_ENUM(StarterPackUIType, Banner, Popup);

/// One currency of the bundle: how much, and its icon.
class StarterPackItemView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Text> quantityLabel;
    Ref<Image> icon;
};

/// The starter pack's lines, its rebate, its price and the old one crossed out: as a popup, or as a banner in the
/// bucks store.
class StarterPackView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    Ref<Text> StickerBigLabel;
    Ref<Text> OldPrice;
    Ref<Text> BuyButtonLabel;
    Ref<SceneObject> ItemsContainer;
    Ref<Button> BuyButton;
    std::shared_ptr<Template> StarterPackItemTemplate;
    std::shared_ptr<Template> ItemSeparator;
    StarterPackUIType uiType = StarterPackUIType::Popup;
};

/// Fills the bundle from the purchase catalogue and buys it. The offer ends once its own product has been granted.
class StarterPackMediator : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

private:
    void ShowBundle(const std::shared_ptr<Entity>& product);
    void AddLine(CurrencyType currency, int amount, bool isLast);
    void OnClickBuy();
    void OnInAppReward(const InAppPurchasePendings& pendings);
    void OnInAppRewardSucceeded(int);
    void OnCurrencyUpdate(int amount, TransactionType type, bool giveFeedback);
    void StopCounting();
    void SendPopupEvent(StarterPackUIType type);
    void LogGameAction(const std::string& action);

    InjectView<StarterPackView> _view{this};
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<AssetCache> _assetCache{this};
    Inject<BuyProductSignal> _buyProductSignal{this};
    Inject<InAppRewardSignal> _inAppRewardSignal{this};
    Inject<InAppRewardSucceededSignal> _inAppRewardSucceededSignal{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<AnalyticsNamedEventSignal> _analyticsNamedEventSignal{this};
    Inject<AnalyticsKVXGameActionSignal> _analyticsKVXGameActionSignal{this};

    std::shared_ptr<Entity> _starterPackIAP;
    std::shared_ptr<ISpecialEventModel> _eventModel;
    std::string _productId;
    int _numItems = 0;
    int _incItems = 0;
    bool purchasedSomething = false;
};

}  // namespace tarnwick
