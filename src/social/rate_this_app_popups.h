#pragma once

#include "di/signal.h"
#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class IGameConfigDatabase;
class IRateThisAppService;
struct RateThisAppModel;

/// Asks whether the player enjoys the game; yes leads to the store's review page.
class RateThisAppView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

    void OnOpenRateThisApp() { OpenRateThisAppSignal.Dispatch(); }

    Ref<Text> NoButton;
    Ref<Text> YesButton;
    Ref<Button> noButtonControl;
    Ref<Button> yesButtonControl;

    Signal<> OpenRateThisAppSignal;
    Signal<> LocalizeTextSignal;
};

/// Puts the configured texts on the rating popup and passes the player's yes to the service.
class RateThisAppMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

protected:
    void RemoveListeners() override;

private:
    void Localize();
    void OpenRateThisApp();

    InjectView<RateThisAppView> _rateThisAppView{this};
    Inject<IRateThisAppService> _rateThisAppService{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// Offers to write to us about something that is not right.
class EmailUsView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

    void OnEmailUs() { EmailUSSignal.Dispatch(); }

    Ref<Text> NotNowButton;
    Ref<Text> YesButton;
    Ref<Button> notNowButtonControl;
    Ref<Button> yesButtonControl;

    Signal<> EmailUSSignal;
    Signal<> LocalizeTextSignal;
};

/// Puts the configured texts on the contact popup and passes the player's yes to the service. It keeps the back
/// button as it is, and its not-now button closes it from the template.
class EmailUsMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;
    void OnRemove() override;

private:
    void Localize();
    void EmailUs();
    void Close();

    InjectView<EmailUsView> _emailUsView{this};
    Inject<IRateThisAppService> _rateThisAppService{this};
    Inject<RateThisAppModel> _rateThisAppModel{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<ClosePopupWithGameObjectSignal> _closePopupWithGameObjectSignal{this};
};

}  // namespace tarnwick
