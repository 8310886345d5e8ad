#pragma once

#include <string>

#include "di/mediator.h"
#include "economy/store/store_signals.h"
#include "frame/views/mediated_view.h"

namespace tarnwick {

class Button;
class IBackButtonPressedService;
class Image;
class Text;
struct AnalyticsUIStoreDestroySignal;
struct HideAdsContainerSignal;
struct ShowAdsContainerSignal;

/// The three store panels over a modal backdrop, of which one at a time springs open.
class StoresContainerView : public MediatedView {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ShowStore(StoreType type);
    /// Plays the outro of the shown panel, then calls back; nothing happens, and no call, during a transition or
    /// when no panel is shown.
    void HideStore(const Action& callback);
    void PlayIntroAnim();
    void PlayOutroAnim();
    Ref<SceneObject> GetStoreByType() const;

    StoreType CurrentType() const { return _currentType; }
    bool IsTransitioning() const { return _isTransitioning; }

    Ref<SceneObject> energyStore;
    Ref<SceneObject> hardCurrencyStore;
    Ref<SceneObject> softCurrencyStore;
    Ref<Image> modal;
    Ref<Button> backdropButton;
    float animDuration = 0.4F;

private:
    void PlayOutro(const Action& onComplete);
    void OnOutroComplete();
    void OpenCurrent();

    Ref<SceneObject> _currentPopup;
    StoreType _currentType = StoreType::None;
    bool _isTransitioning = false;
};

/// Opens and closes the stores on request, and lets the back button close the open one.
class StoresContainerMediator : public Mediator {
public:
    void OnRegister() override;

    void OnOpenStore(StoreType type);
    void OnCloseStore() { CloseStore(); }
    void OnClickBackdrop() { CloseStore(); }
    void OnBackButtonPressed() { CloseStore(); }
    void CloseStore();

private:
    InjectView<StoresContainerView> _view{this};
    Inject<OpenStoreSignal> _openStoreSignal{this};
    Inject<CloseStoreSignal> _closeStoreSignal{this};
    Inject<StoreClosedSignal> _storeClosedSignal{this};
    Inject<ShowAdsContainerSignal> _showAdsContainerSignal{this};
    Inject<HideAdsContainerSignal> _hideAdsContainerSignal{this};
    Inject<AnalyticsUIStoreDestroySignal> _analyticsUIStoreDestroySignal{this};
    Inject<IBackButtonPressedService> _backButtonPressedService{this};

    void OnStoreHidden();

    StoreType _type = StoreType::None;
    bool _isBackButtonRegistered = false;
    bool _isClosing = false;
    /// Asked for while the last store shuts; it opens once that store is gone.
    StoreType _nextType = StoreType::None;
};

/// The base of a store panel: a title and a close button.
class AbstractStoreView : public MediatedView {
public:
    void Describe(Fields& fields) override;

    Ref<Text> titleText;
    Ref<Button> closeButton;
};

/// The base of a store panel's mediator: it sets the panel up and closes the store from its close button.
class AbstractStoreMediator : public Mediator {
public:
    void OnRegister() override;

protected:
    InjectView<AbstractStoreView> _view{this};
    Inject<CloseStoreSignal> _closeStoreSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};

private:
    void OnCloseClicked() { _closeStoreSignal->Dispatch(); }
};

/// The back button's name for the store: "EnergyStore", "SoftCurrencyStore", "HardCurrencyStore", else "".
std::string BackButtonIdOf(StoreType type);
/// The currency that the store sells; `Undefined` for `None`.
CurrencyType CurrencyOf(StoreType type);

}  // namespace tarnwick
