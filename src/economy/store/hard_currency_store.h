#pragma once

#include <string>
#include <vector>

#include "backend/backend_signals.h"
#include "economy/store/store_list.h"
#include "economy/store/stores_container.h"

namespace tarnwick {

class AbstractLogger;
class ConnectionUtility;
class CurrencyAnimationService;
class GridLayoutGroup;
class HardCurrencyStoreElementView;
class InAppPurchaseData;
class InAppPurchaseDatabase;
class InAppPurchaseService;
class RewardData;
class ScrollRect;
class SpecialEventsService;
class Sprite;
struct BuyProductSignal;
struct ProductUnavailablePopupSignal;
struct SpecialEventUpdateSignal;
enum class SpecialEventType;

/// The bucks store: while the app store answers, a wait; when it cannot, an apology; else a grid of products.
class HardCurrencyStoreView : public AbstractStoreView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

    Ref<GridLayoutGroup> hardCurrencyStoreLayoutGroup;
    std::shared_ptr<Template> hardCurrencyStoreElementViewTemplate;
    std::vector<Ref<HardCurrencyStoreElementView>> hardCurrencyStoreElementViews;
    Ref<SceneObject> loadingContainer;
    Ref<SceneObject> errorMessage;
    Ref<SceneObject> listContainerTransform;
    bool showLoading = false;
    std::shared_ptr<Template> bannerTemplate;
    Ref<SceneObject> bannerContainer;
    bool shouldShowStarterPack = false;
    Ref<ScrollRect> scrollrect;

private:
    static constexpr float kBannerHeight = 240;

    void UpdateBanner();
};

/// Fills the store once the app store has answered, and scrolls back to the top each time it opens.
class HardCurrencyStoreMediator : public AbstractStoreMediator {
public:
    void OnRegister() override;

private:
    void OnInitializationSucceeded();
    void OnInitializationFailed();
    void OnStoreOpened(StoreType type);
    void OnStoreClosed(StoreType /*type*/) {}
    void ShowProducts();
    void CheckStarterPack();
    void OnSpecialEventUpdate(SpecialEventType type);

    InjectView<HardCurrencyStoreView> _storeView{this};
    Inject<InAppPurchaseDatabase> _inAppPurchaseDatabase{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<StoreClosedSignal> _storeClosedSignal{this};
    Inject<SpecialEventsService> _specialEventsService{this};
    Inject<SpecialEventUpdateSignal> _specialEventUpdateSignal{this};
};

/// One product: what it grants and what it costs in the player's own money.
class HardCurrencyStoreElementView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void RefreshView() override;

    const std::string& PriceString() const { return _priceString; }
    void SetPriceString(std::string priceString);
    /// The third product is the most popular and the sixth the best value, whichever they are.
    void SetSpecialOfferTag(int index);
    Vec2 GetCurrencyAnimationTarget() const { return GetTransform().Position(); }

    std::shared_ptr<InAppPurchaseData> Product() const;
    std::shared_ptr<RewardData> Reward() const;

    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Image> previewImage;
    Ref<Button> purchaseButton;
    Ref<SceneObject> specialOfferContainer;
    Ref<Text> specialOfferLabel;
    /// By position in the grid.
    std::vector<std::shared_ptr<Sprite>> currencySprites;

private:
    mutable std::shared_ptr<InAppPurchaseData> _inAppPurchaseData;
    mutable std::shared_ptr<RewardData> _rewardData;
    std::string _priceString;
    std::string _specialOfferKey;
};

/// Buys the product after a connection check.
class HardCurrencyStoreElementMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void OnPurchaseClicked();
    void OnGoodConnection();
    void OnBadConnection();
    void StopListening();

    InjectView<HardCurrencyStoreElementView> _view{this};
    Inject<BadInternetConnectionModel> _badInternetConnectionModel{this};
    Inject<BadInternetConnectionSignal> _badInternetConnectionSignal{this};
    Inject<ConnectionUtility> _connectionUtility{this};
    Inject<InAppPurchaseService> _inAppPurchaseService{this};
    Inject<BuyProductSignal> _buyProductSignal{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<ProductUnavailablePopupSignal> _productUnavailablePopupSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<AbstractLogger> _logger{this};
};

}  // namespace tarnwick
