/*
 * Runs the store panels on two levels. The mediator takes open and close requests, decides whether
 * to act on, drop or keep them, and handles ads, the back button and analytics. The view swaps and
 * animates the panels, and its transition flag makes both levels refuse changes while an animation
 * runs. A close ends in two steps: the mediator announces it at once, but forgets the store only
 * when the view calls back after the outro. The base classes at the end set up a single panel and
 * its close button.
 */
#include "economy/store/stores_container.h"

#include "engine/animation/tweens.h"
#include "engine/reflect/fields.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/analytics_signals.h"
#include "signals/economy_signals.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {
namespace {

constexpr Vec2 kClosedScale{0.5F, 0.5F};

// A panel without a CanvasGroup is left unchanged.
void SetAlpha(const Ref<SceneObject>& panel, float alpha) {
    if (const auto group = panel->GetComponent<CanvasGroup>()) {
        group->Alpha = alpha;
    }
}

}  // namespace

std::string BackButtonIdOf(StoreType type) {
    switch (type) {
        case StoreType::Energy: return "EnergyStore";
        case StoreType::SoftCurrency: return "SoftCurrencyStore";
        case StoreType::HardCurrency: return "HardCurrencyStore";
        default: return "";
    }
}

CurrencyType CurrencyOf(StoreType type) {
    switch (type) {
        case StoreType::Energy: return CurrencyType::Energy;
        case StoreType::SoftCurrency: return CurrencyType::Soft;
        case StoreType::HardCurrency: return CurrencyType::Hard;
        default: return CurrencyType::Undefined;
    }
}

void StoresContainerView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("energyStore", energyStore);
    fields.Add("hardCurrencyStore", hardCurrencyStore);
    fields.Add("softCurrencyStore", softCurrencyStore);
    fields.Add("modal", modal);
    fields.Add("backdropButton", backdropButton);
    fields.Add("animDuration", animDuration).Optional();
}

// A store may already have been shown before the start, so its panel stays active and the modal
// stays on for it. With no store shown, all three panels and the modal are switched off.
void StoresContainerView::OnStart() {
    MediatedView::OnStart();
    for (const Ref<SceneObject>& panel : {energyStore, hardCurrencyStore, softCurrencyStore}) {
        if (panel != _currentPopup) {
            panel->SetActive(false);
        }
    }
    modal->SetEnabled(static_cast<bool>(_currentPopup));
}

// With a panel open this is a switch: the old panel plays its outro, and only then does the new
// type become current and its panel open. The modal stays enabled throughout.
void StoresContainerView::ShowStore(StoreType type) {
    if (_isTransitioning || type == _currentType) {
        return;
    }
    // Stays set through the outro and the following intro, so a switch counts as one transition.
    // The end of the intro clears it.
    _isTransitioning = true;
    if (_currentPopup) {
        PlayOutro({this, [this, type] {
                       if (_currentPopup) {
                           _currentPopup->SetActive(false);
                           _currentType = type;
                           OpenCurrent();
                       }
                   }});
        return;
    }
    _currentType = type;
    OpenCurrent();
}

// Needs _currentType to be set first, because the panel is looked up from it.
void StoresContainerView::OpenCurrent() {
    _currentPopup = GetStoreByType();
    _currentPopup->SetActive(true);
    modal->SetEnabled(true);
    PlayIntroAnim();
}

void StoresContainerView::HideStore(const Action& callback) {
    if (_isTransitioning || !_currentPopup) {
        return;
    }
    _isTransitioning = true;
    PlayOutro({this, [this, callback] {
                   // The view is reset before the callback runs, because the callback may open the
                   // next store at once, and ShowStore would refuse it while the transition flag
                   // is set.
                   OnOutroComplete();
                   callback();
               }});
}

void StoresContainerView::PlayIntroAnim() {
    // Tweens left on the panel would work against the new ones, so they go first. The panel then
    // starts at half size and fully transparent.
    Tweens::Cancel(_currentPopup);
    _currentPopup->transform.scale = kClosedScale;
    SetAlpha(_currentPopup, 0);
    Tweens::Alpha(_currentPopup, 1, animDuration).WithEase(EaseType::easeInQuad);
    // Both tweens last equally long, so the end of the scaling also marks the end of the fade and
    // of the transition.
    Tweens::Scale(_currentPopup, {1, 1}, animDuration).WithEase(EaseType::easeInQuad).OnComplete({this, [this] {
                                                                                                      _isTransitioning =
                                                                                                          false;
                                                                                                  }});
}

void StoresContainerView::PlayOutroAnim() {
    PlayOutro({this, &StoresContainerView::OnOutroComplete});
}

// Starts from full size and opacity, whatever an earlier tween left behind. The caller's action
// runs when the scaling ends, and it must do the cleaning up, since nothing is deactivated here.
void StoresContainerView::PlayOutro(const Action& onComplete) {
    Tweens::Cancel(_currentPopup);
    _currentPopup->transform.scale = {1, 1};
    SetAlpha(_currentPopup, 1);
    Tweens::Alpha(_currentPopup, 0, animDuration).WithEase(EaseType::easeOutQuad);
    Tweens::Scale(_currentPopup, kClosedScale, animDuration).WithEase(EaseType::easeOutQuad).OnComplete(onComplete);
}

// Returns the view to its state with no store: no type, no panel, the modal off and new
// transitions allowed.
void StoresContainerView::OnOutroComplete() {
    _currentType = StoreType::None;
    if (_currentPopup) {
        _currentPopup->SetActive(false);
    }
    modal->SetEnabled(false);
    _currentPopup = {};
    _isTransitioning = false;
}

Ref<SceneObject> StoresContainerView::GetStoreByType() const {
    switch (_currentType) {
        case StoreType::SoftCurrency: return softCurrencyStore;
        case StoreType::HardCurrency: return hardCurrencyStore;
        default: return energyStore;
    }
}

void StoresContainerMediator::OnRegister() {
    _openStoreSignal->Add(this, &StoresContainerMediator::OnOpenStore);
    _closeStoreSignal->Add(this, &StoresContainerMediator::OnCloseStore);
    _view->backdropButton->OnClick.Add(this, &StoresContainerMediator::OnClickBackdrop);
}

void StoresContainerMediator::OnOpenStore(StoreType type) {
    // A request while a panel springs open or shut would leave the panel and the request apart. One made while the
    // store shuts is kept for when it has gone, since those who listen to the request take the store for open.
    if (_isClosing) {
        // Only the latest request is kept: if energy and then coins are asked for during the
        // outro, coins open.
        _nextType = type;
        return;
    }
    if (type == _type || _view->IsTransitioning()) {
        return;
    }
    _type = type;
    // Clears the ads of the store being left. The coin store asks for none of its own, so a switch
    // from energy to coins ends with the ads hidden.
    _hideAdsContainerSignal->Dispatch();
    // A switch from one store to another keeps the one registration, so that one back press closes the store.
    if (!std::exchange(_isBackButtonRegistered, true)) {
        _backButtonPressedService->Register({this, &StoresContainerMediator::OnBackButtonPressed}, BackButtonIdOf(type),
                                            0);
    }
    _view->ShowStore(type);
    if (type == StoreType::HardCurrency) {
        _showAdsContainerSignal->Dispatch(AdsLocation::HardCurrencyStore);
    } else if (type == StoreType::Energy) {
        _showAdsContainerSignal->Dispatch(AdsLocation::EnergyStore);
    }
}

void StoresContainerMediator::CloseStore() {
    // The panel would stay while the store counted as closed.
    if (_view->IsTransitioning()) {
        return;
    }
    // Opening the coin store has already hidden the ads, so there is nothing to hide again.
    if (_type != StoreType::SoftCurrency) {
        _hideAdsContainerSignal->Dispatch();
    }
    // Set before HideStore, whose callback clears it. It stays false when the view shows no store,
    // because HideStore then never calls back and requests would be kept for good.
    _isClosing = _view->CurrentType() != StoreType::None;
    _view->HideStore({this, &StoresContainerMediator::OnStoreHidden});
    if (std::exchange(_isBackButtonRegistered, false)) {
        _backButtonPressedService->UnregisterLatest({this, &StoresContainerMediator::OnBackButtonPressed});
    }
    if (const CurrencyType currency = CurrencyOf(_type); currency != CurrencyType::Undefined) {
        _analyticsUIStoreDestroySignal->Dispatch(currency);
    }
    // Sent without waiting for the outro. A listener that asks for another store while the panel
    // shuts has its request kept in _nextType.
    _storeClosedSignal->Dispatch(_type);
}

// Both fields are reset before the kept request is replayed. Otherwise OnOpenStore would store it
// again, or ignore it as already open: energy asked for while the energy store shuts opens again
// only because _type is None by then.
void StoresContainerMediator::OnStoreHidden() {
    _type = StoreType::None;
    _isClosing = false;
    // The exchange empties the slot, so that the next close does not open the same store again.
    if (const StoreType next = std::exchange(_nextType, StoreType::None); next != StoreType::None) {
        OnOpenStore(next);
    }
}

void AbstractStoreView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("titleText", titleText).Optional();
    fields.Add("closeButton", closeButton);
}

// The localization manager is handed over before the first RefreshView, so that a panel can
// already look up its texts there.
void AbstractStoreMediator::OnRegister() {
    _view->Init();
    _view->LocalizationManager = _localizationManager.Shared();
    _view->RefreshView();
    _view->closeButton->OnClick.Add(this, &AbstractStoreMediator::OnCloseClicked);
}

}  // namespace tarnwick
