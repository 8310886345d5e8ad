/*
 * Offers a rewarded video in a panel. The mediator turns signals into state: a show request stores
 * `_currentAdType` and starts a preload, and the panel opens when that preload completes for the
 * same location. A click plays the ad and, if it was watched in one of the two stores, registers
 * the currency flights. `_isPreloading` marks a request that still waits; a hide clears it along
 * with the location, except for `PreGame`, which is kept for when a store closes.
 */
#include "economy/ads/ads_container.h"

#include <fmt/format.h>

#include "economy/ads/ads_service.h"
#include "economy/flights/currency_animation_service.h"
#include "economy/store/store_signals.h"
#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/currency_service_interface.h"
#include "profile/player_model.h"
#include "profile/player_profile.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

/// How far across the screen the panel reaches.
float RightAnchorFor(AdsLocation location) {
    // Becomes the x of the panel's `anchorMax`: with `EnergyStore` the panel ends at 0.6 of the
    // width, and a location without its own value reaches the full width.
    switch (location) {
        case AdsLocation::EnergyStore: return 0.6F;
        case AdsLocation::HardCurrencyStore: return 0.95F;
        case AdsLocation::PreGame: return 0.97F;
        default: return 1;
    }
}

}  // namespace

void AdsContainerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("energyInfoContainer", energyInfoContainer);
    fields.Add("boosterInfoContainer", boosterInfoContainer);
    fields.Add("hardInfoContainer", hardInfoContainer);
    fields.Add("mainContainer", mainContainer);
    fields.Add("containerAnimator", containerAnimator);
    fields.Add("currencyAnimationTarget", currencyAnimationTarget);
    fields.Add("energyLabel", energyLabel);
    fields.Add("hardCurrencyLabel", hardCurrencyLabel);
    fields.Add("boosterLabel", boosterLabel);
    fields.Add("adsButton", adsButton);
}

void AdsContainerView::ShowContainer(AdsLocation adType) {
    ShowContent(adType);
    mainContainer->transform.anchorMax = {RightAnchorFor(adType), 1};
    containerAnimator->SetTrigger("transition_in");
}

void AdsContainerView::HideContainer() {
    // An inactive panel gets no trigger, so callers can hide without checking its state first.
    if (mainContainer->IsActiveSelf()) {
        containerAnimator->SetTrigger("transition_out");
    }
}

void AdsContainerView::ShowContent(AdsLocation adType) {
    energyInfoContainer->SetActive(adType == AdsLocation::EnergyStore);
    hardInfoContainer->SetActive(adType == AdsLocation::HardCurrencyStore);
    boosterInfoContainer->SetActive(adType == AdsLocation::PreGame);
}

void AdsContainerMediator::OnRegister() {
    _showAdsContainerSignal->Add(this, &AdsContainerMediator::OnShowRequested);
    _hideAdsContainerSignal->Add(this, &AdsContainerMediator::OnHideRequested);
    _adPreloadCompleteSignal->Add(this, &AdsContainerMediator::OnPreloadComplete);
    _storeClosedSignal->Add(this, &AdsContainerMediator::OnStoreClosed);
    _playerModel->Properties().AdViewCountChangedSignal.Add(this, &AdsContainerMediator::OnAdViewCountChanged);
    _currencyService->GetChangeSignalForCurrency(CurrencyType::Energy)
        .Add(this, &AdsContainerMediator::OnEnergyChanged);
    _view->adsButton->OnClick.Add(this, &AdsContainerMediator::OnButtonClicked);

    ShowReward(*_view->energyLabel, AdsLocation::EnergyStore);
    ShowReward(*_view->hardCurrencyLabel, AdsLocation::HardCurrencyStore);
    _view->boosterLabel->SetText(_localizationManager->GetString("ID_ADVERTS_WATCH_BOOSTER"));
    _view->HideContainer();
}

void AdsContainerMediator::ShowReward(Text& label, AdsLocation location) const {
    // Without a currency reward the label keeps its text. Only the first currency is shown: an
    // amount of 5 reads "+5".
    if (const auto reward = _adsService->GetRewardDataByLocationId(location);
        reward && !reward->currencyRewards.empty()) {
        label.SetText(fmt::format("+{0}", reward->currencyRewards.front().amount));
    }
}

void AdsContainerMediator::OnShowRequested(AdsLocation location) {
    if (_adsService->ShouldShowAds(location)) {
        _currentAdType = location;
        // Set before `PreloadAd`, so that a completion reported from within that call is still
        // accepted.
        _isPreloading = true;
        _adsService->PreloadAd(location);
    }
}

void AdsContainerMediator::OnHideRequested() {
    _isPreloading = false;
    _adsService->CancelPreload();
    // The pre-game offer comes back when a store that covered it closes.
    if (_currentAdType != AdsLocation::PreGame) {
        _currentAdType = AdsLocation::None;
    }
    _view->HideContainer();
}

// Reopens the pre-game panel without a new preload; for another location, a preload still under
// way is cancelled.
void AdsContainerMediator::OnStoreClosed() {
    if (_currentAdType == AdsLocation::PreGame) {
        _view->ShowContainer(_currentAdType);
    } else {
        _adsService->CancelPreload();
    }
}

void AdsContainerMediator::OnPreloadComplete(AdsLocation location) {
    const bool hasPanel = location != AdsLocation::None && location != AdsLocation::Laboratory;
    // `exchange` stands first, so that a completion uses up the flag whatever its location, and
    // one that arrives after a hide opens nothing.
    if (std::exchange(_isPreloading, false) && hasPanel && location == _currentAdType) {
        _view->ShowContainer(location);
    }
}

void AdsContainerMediator::OnAdViewCountChanged(const std::string& viewId, int /*count*/) {
    // Views counted for other locations leave the current offer alone.
    if (viewId == AdsService::GetIdByLocation(_currentAdType)) {
        OnHideRequested();
    }
}

void AdsContainerMediator::OnEnergyChanged() {
    if (_currentAdType == AdsLocation::EnergyStore) {
        OnHideRequested();
    }
}

void AdsContainerMediator::OnButtonClicked() {
    _view->HideContainer();
    // A hide can clear the location while the panel is still on its way out, so a late click ends
    // here.
    if (_currentAdType == AdsLocation::None) {
        return;
    }
    // The location is captured at the click, because a change of the view count can reset
    // `_currentAdType` before the result arrives.
    _adsService->PlayRewardedAd(_currentAdType).Then(this, [this, location = _currentAdType](bool wasWatched) {
        if (wasWatched && (location == AdsLocation::EnergyStore || location == AdsLocation::HardCurrencyStore)) {
            RegisterRewardFlights(location);
        }
    });
}

// Makes one registration for each currency, so a reward of two currencies makes two, both from the
// same position; a location without reward data makes none.
void AdsContainerMediator::RegisterRewardFlights(AdsLocation location) {
    if (const auto reward = _adsService->GetRewardDataByLocationId(location)) {
        for (const auto& [type, amount] : reward->currencyRewards) {
            _currencyAnimationModel->RegisterForTransaction(amount, type, TransactionType::Credit,
                                                            _view->currencyAnimationTarget->transform.Position());
        }
    }
}

}  // namespace tarnwick
