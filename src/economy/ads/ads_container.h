#pragma once

#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "signals/economy_signals.h"

namespace tarnwick {

class AdsService;
class Animator;
class Button;
class CurrencyAnimationService;
class ICurrencyService;
class PlayerModel;
class Text;
struct StoreClosedSignal;

/// The panel that offers a rewarded video beside a store or on the pre-game screen.
class AdsContainerView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    void ShowContainer(AdsLocation adType);
    void HideContainer();
    void DisableAllContent() { ShowContent(AdsLocation::None); }

    Ref<SceneObject> energyInfoContainer;
    Ref<SceneObject> boosterInfoContainer;
    Ref<SceneObject> hardInfoContainer;
    Ref<SceneObject> mainContainer;
    Ref<Animator> containerAnimator;
    /// Where a granted currency flies from.
    Ref<SceneObject> currencyAnimationTarget;
    Ref<Text> energyLabel;
    Ref<Text> hardCurrencyLabel;
    Ref<Text> boosterLabel;
    Ref<Button> adsButton;

private:
    void ShowContent(AdsLocation adType);
};

/// Shows the panel once the video of a requested offer has loaded, and hides it when the offer is over.
class AdsContainerMediator : public Mediator {
public:
    void OnRegister() override;

private:
    void ShowReward(Text& label, AdsLocation location) const;
    void OnShowRequested(AdsLocation location);
    void OnHideRequested();
    void OnStoreClosed();
    void OnPreloadComplete(AdsLocation location);
    void OnAdViewCountChanged(const std::string& viewId, int count);
    void OnEnergyChanged();
    void OnButtonClicked();
    void RegisterRewardFlights(AdsLocation location);

    InjectView<AdsContainerView> _view{this};
    Inject<AdsService> _adsService{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<ICurrencyService> _currencyService{this};
    Inject<CurrencyAnimationService> _currencyAnimationModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ShowAdsContainerSignal> _showAdsContainerSignal{this};
    Inject<HideAdsContainerSignal> _hideAdsContainerSignal{this};
    Inject<AdPreloadCompleteSignal> _adPreloadCompleteSignal{this};
    Inject<StoreClosedSignal> _storeClosedSignal{this};

    AdsLocation _currentAdType = AdsLocation::None;
    bool _isPreloading = false;
};

}  // namespace tarnwick
