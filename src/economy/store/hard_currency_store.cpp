/*
 * Drives the grid of in-app purchases, from waiting through failure to a filled list. The store
 * mediator sets data and flags on the view, then calls RefreshView, which turns them into panels,
 * banner and elements. Each element has its own mediator, which supplies the localized price and
 * handles clicks. A click starts a connection check, and the answer leads to the buy signal, the
 * unavailable popup or the bad connection signal. Nothing is granted here, since the purchase is
 * handed on by signal.
 */
#include "economy/store/hard_currency_store.h"

#include <fmt/format.h>

#include "backend/network/connection_utility.h"
#include "economy/events/special_event_model.h"
#include "economy/events/special_events_service.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/purchase/in_app_purchase_data.h"
#include "economy/purchase/in_app_purchase_service.h"
#include "economy/purchase/purchase_signals.h"
#include "engine/reflect/fields.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "frame/logging/abstract_logger.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

// Positions in the grid, counted from 0. They follow the order in which FillStoreList hands out
// indices, so a reordered product list moves the tags to other products.
constexpr int kMostPopularIndex = 2;
constexpr int kBestValueIndex = 5;

}  // namespace

void HardCurrencyStoreView::Describe(Fields& fields) {
    AbstractStoreView::Describe(fields);
    fields.Add("hardCurrencyStoreLayoutGroup", hardCurrencyStoreLayoutGroup);
    fields.Add("hardCurrencyStoreElementViewTemplate", hardCurrencyStoreElementViewTemplate);
    fields.Add("loadingContainer", loadingContainer);
    fields.Add("errorMessage", errorMessage);
    fields.Add("listContainerTransform", listContainerTransform);
    fields.Add("showLoading", showLoading).Optional();
    fields.Add("bannerTemplate", bannerTemplate).Optional();
    fields.Add("bannerContainer", bannerContainer);
    fields.Add("shouldShowStarterPack", shouldShowStarterPack).Optional();
    fields.Add("scrollrect", scrollrect);
}

void HardCurrencyStoreView::Init() {
    AbstractStoreView::Init();
    errorMessage->SetActive(false);
    loadingContainer->SetActive(false);
}

// Data decides first and showLoading second: once StoreEntities are set, the wait and the error
// are both hidden, whatever the flag says.
void HardCurrencyStoreView::RefreshView() {
    const auto entities = Data().As<StoreEntities>();
    if (!entities) {
        shouldShowStarterPack = false;
        UpdateBanner();
        loadingContainer->SetActive(showLoading);
        errorMessage->SetActive(!showLoading);
        return;
    }
    UpdateBanner();
    errorMessage->SetActive(false);
    loadingContainer->SetActive(false);
    // The callback gets an element with its index and picks the sprite from the element's own
    // list. With four sprites, index 3 gets the last one and index 4 gets nullptr instead of
    // reading past the end.
    FillStoreList(*entities, hardCurrencyStoreElementViewTemplate, hardCurrencyStoreLayoutGroup,
                  hardCurrencyStoreElementViews, [](int index, HardCurrencyStoreElementView& element) {
                      const bool hasSprite = index < static_cast<int>(element.currencySprites.size());
                      element.previewImage->SetSprite(hasSprite ? element.currencySprites[index] : nullptr);
                      element.SetSpecialOfferTag(index);
                  });
}

// The children of bannerContainer show whether a banner already exists, so a repeated call with
// the flag set does not create a second one. Spacing and scrolling change only together with the
// banner.
void HardCurrencyStoreView::UpdateBanner() {
    bannerContainer->SetActive(shouldShowStarterPack);
    const std::vector<Ref<SceneObject>> banners = bannerContainer->Children();
    // The banner takes the top of the content, and the list what is left below it.
    const Vec2 listTop = listContainerTransform->transform.OffsetMax();
    // Only the top edge moves; x and the lower corner keep their values. With the starter pack
    // shown the upper offset is -240, which leaves room for the banner, and without it the offset
    // returns to 0.
    listContainerTransform->transform.SetOffsets(listContainerTransform->transform.OffsetMin(),
                                                 {listTop.x, shouldShowStarterPack ? -kBannerHeight : 0});
    if (shouldShowStarterPack && banners.empty() && bannerTemplate) {
        Instantiate(bannerTemplate, bannerContainer);
        hardCurrencyStoreLayoutGroup->Spacing = {30, 30};
        scrollrect->Vertical = true;
    } else if (!shouldShowStarterPack && !banners.empty()) {
        banners.front()->Destroy();
        hardCurrencyStoreLayoutGroup->Spacing = {40, 40};
        scrollrect->Vertical = false;
    }
}

// Shows the products at once if the purchase service is ready, and otherwise prepares the view for
// a failure or a wait.
void HardCurrencyStoreMediator::OnRegister() {
    AbstractStoreMediator::OnRegister();
    if (_inAppPurchaseService->IsInitialized()) {
        ShowProducts();
    }
    _view->RefreshView();

    _specialEventUpdateSignal->Add(this, &HardCurrencyStoreMediator::OnSpecialEventUpdate);
    _openStoreSignal->Add(this, &HardCurrencyStoreMediator::OnStoreOpened);
    _storeClosedSignal->Add(this, &HardCurrencyStoreMediator::OnStoreClosed);
    if (_inAppPurchaseService->HasFailed()) {
        // Shown as the apology at the latest when the store opens.
        _storeView->SetData(nullptr);
        _storeView->showLoading = false;
    } else if (!_inAppPurchaseService->IsInitialized()) {
        _storeView->showLoading = true;
        // Whichever handler runs first removes both listeners, so a single answer is handled.
        _inAppPurchaseService->ServiceInitializationSucceededSignal.Add(
            this, &HardCurrencyStoreMediator::OnInitializationSucceeded);
        _inAppPurchaseService->ServiceInitializationFailedSignal.Add(
            this, &HardCurrencyStoreMediator::OnInitializationFailed);
        _view->RefreshView();
    }
}

void HardCurrencyStoreMediator::ShowProducts() {
    CheckStarterPack();
    _storeView->SetData(std::make_shared<StoreEntities>(_inAppPurchaseService->GetFilteredIAPs()));
}

// A missing event model counts as no pack. Only the flag is stored, so callers must refresh the
// view afterwards.
void HardCurrencyStoreMediator::CheckStarterPack() {
    const auto starterPack = _specialEventsService->GetModelByType(SpecialEventType::StarterPack);
    _storeView->shouldShowStarterPack =
        starterPack && starterPack->IsAvailable(SpecialEventLocation::HardCurrencyStore);
}

// Ignored until the service is ready, because RefreshView clears the flag again while there are no
// products.
void HardCurrencyStoreMediator::OnSpecialEventUpdate(SpecialEventType type) {
    // Once bought, the pack leaves the store.
    if (type == SpecialEventType::StarterPack && _inAppPurchaseService->IsInitialized()) {
        CheckStarterPack();
        _view->RefreshView();
    }
}

void HardCurrencyStoreMediator::OnInitializationSucceeded() {
    _inAppPurchaseService->ServiceInitializationSucceededSignal.RemoveAll(this);
    _inAppPurchaseService->ServiceInitializationFailedSignal.RemoveAll(this);
    if (_inAppPurchaseService->IsInitialized()) {
        ShowProducts();
    }
    // Has to be off before the refresh: if there are still no products, the view then shows the
    // error rather than an endless wait.
    _storeView->showLoading = false;
    _view->RefreshView();
}

void HardCurrencyStoreMediator::OnInitializationFailed() {
    _inAppPurchaseService->ServiceInitializationSucceededSignal.RemoveAll(this);
    _inAppPurchaseService->ServiceInitializationFailedSignal.RemoveAll(this);
    _storeView->showLoading = false;
    _view->RefreshView();
}

void HardCurrencyStoreMediator::OnStoreOpened(StoreType type) {
    if (type != StoreType::HardCurrency) {
        return;
    }
    // The network may have answered since the store was made.
    if (_inAppPurchaseService->IsInitialized()) {
        CheckStarterPack();
    }
    _view->RefreshView();
    _storeView->scrollrect->SetVerticalNormalizedPosition(1);
}

void HardCurrencyStoreElementView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("nameText", nameText);
    fields.Add("priceText", priceText);
    fields.Add("previewImage", previewImage);
    fields.Add("purchaseButton", purchaseButton);
    fields.Add("specialOfferContainer", specialOfferContainer);
    fields.Add("specialOfferLabel", specialOfferLabel);
    fields.Add("currencySprites", currencySprites).Optional();
}

// Looks the component up on each call and keeps the result, so the last known product is still
// returned when the view has no entity.
std::shared_ptr<InAppPurchaseData> HardCurrencyStoreElementView::Product() const {
    if (const auto entity = EntityOf(*this)) {
        _inAppPurchaseData = entity->GetComponent<InAppPurchaseData>();
    }
    return _inAppPurchaseData;
}

std::shared_ptr<RewardData> HardCurrencyStoreElementView::Reward() const {
    if (const auto entity = EntityOf(*this)) {
        _rewardData = entity->GetComponent<RewardData>();
    }
    return _rewardData;
}

void HardCurrencyStoreElementView::SetPriceString(std::string priceString) {
    _priceString = std::move(priceString);
    if (priceText) {
        priceText->SetText(_priceString);
    }
}

// Indices 2 and 5 get a key, any other index an empty one, which hides the container. The key is
// stored because the localization manager may not be set yet; RefreshView looks the text up later.
void HardCurrencyStoreElementView::SetSpecialOfferTag(int index) {
    _specialOfferKey = index == kMostPopularIndex ? "ID_STORE_MOSTPOPULAR"
                       : index == kBestValueIndex ? "ID_STORE_BESTVALUE"
                                                  : "";
    specialOfferContainer->SetActive(!_specialOfferKey.empty());
    RefreshView();
}

void HardCurrencyStoreElementView::RefreshView() {
    // A new element gets its tag before its mediator hands over the texts.
    if (!_specialOfferKey.empty() && LocalizationManager) {
        specialOfferLabel->SetText(LocalizationManager->GetString(_specialOfferKey));
    }
    if (const auto reward = Reward(); reward && nameText) {
        // Gives one line per currency reward: amounts 100 and 5 become "100" and "5" on two lines,
        // with no break before the first.
        std::string name;
        for (const TransactionItemVO& line : reward->currencyRewards) {
            name += (name.empty() ? "" : "\n") + fmt::format("{0}", line.amount);
        }
        nameText->SetText(name);
    }
    if (!_priceString.empty() && priceText) {
        priceText->SetText(_priceString);
    }
}

// The manager is set before RefreshView, which otherwise skips the tag's text. A product without
// metadata keeps an empty price string, and the price label then stays untouched.
void HardCurrencyStoreElementMediator::OnRegister() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    if (const auto product = _view->Product()) {
        if (const auto metadata = _inAppPurchaseService->GetProductMetaDataFromProductSuffix(product->packageSuffix)) {
            _view->SetPriceString(metadata->localizedPriceString);
        }
    }
    _view->RefreshView();
    _view->purchaseButton->OnClick.Add(this, &HardCurrencyStoreElementMediator::OnPurchaseClicked);
}

void HardCurrencyStoreElementMediator::OnPurchaseClicked() {
    if (!_view->Product()) {
        _logger->LogError("View.InAppPurchaseData is null");
        _productUnavailablePopupSignal->Dispatch();
        return;
    }
    // Both listeners go in before the check starts, so that an answer given at once is not missed.
    _connectionUtility->GoodInternetConnection.AddOnce(this, &HardCurrencyStoreElementMediator::OnGoodConnection);
    _connectionUtility->BadInternetConnection.AddOnce(this, &HardCurrencyStoreElementMediator::OnBadConnection);
    _connectionUtility->CheckNetworkConnection(true);
}

// One answer leaves the listener for the other still waiting, and it would react to a later check
// if it were not removed here.
void HardCurrencyStoreElementMediator::StopListening() {
    _connectionUtility->GoodInternetConnection.RemoveAll(this);
    _connectionUtility->BadInternetConnection.RemoveAll(this);
}

void HardCurrencyStoreElementMediator::OnGoodConnection() {
    StopListening();
    const auto productId = _inAppPurchaseService->GetProductIdFromProductSuffix(_view->Product()->packageSuffix);
    if (!productId || productId->empty()) {
        _productUnavailablePopupSignal->Dispatch();
        return;
    }
    const std::string id = Unicode::ToLower(*productId);
    const auto reward = _inAppPurchaseService->GetRewardDataFromProductId(id);
    if (!reward) {
        return;
    }
    // Only the first reward line is animated, and it is registered before the purchase is
    // dispatched. A reward without currency lines is still bought, just without the animation.
    if (!reward->currencyRewards.empty()) {
        const TransactionItemVO& line = reward->currencyRewards.front();
        _currencyAnimationModel->RegisterForTransaction(line.amount, line.currencyType, TransactionType::Credit,
                                                        _view->GetCurrencyAnimationTarget());
    }
    _buyProductSignal->Dispatch(id);
}

void HardCurrencyStoreElementMediator::OnBadConnection() {
    StopListening();
    _badInternetConnectionSignal->Dispatch(*_badInternetConnectionModel);
}

}  // namespace tarnwick
