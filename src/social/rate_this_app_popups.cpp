/*
 * Connects two popups to the rating service and to the configured texts. A view turns its yes
 * click into a signal; the mediator hears it, calls the service and then closes the popup. Texts
 * take the opposite way: RefreshView dispatches LocalizeTextSignal and the mediator writes the
 * localized strings into the view's labels. The mediators subscribe in OnRegister, so each also
 * localizes once there by hand.
 */
#include "social/rate_this_app_popups.h"

#include "config/game/offer_configs.h"
#include "config/game_config_database_interface.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "social/rate_this_app_service.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

namespace {

// An unset label is skipped, because the button texts are optional fields and a template may lack
// them.
void Localize(const Ref<Text>& label, const IExtendedLocalizationManager& localization, const std::string& key) {
    if (label) {
        label->SetText(localization.GetString(key));
    }
}

}  // namespace

void RateThisAppView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("NoButton", NoButton).Optional();
    fields.Add("YesButton", YesButton).Optional();
    fields.Add("noButtonControl", noButtonControl).Optional();
    fields.Add("yesButtonControl", yesButtonControl).Optional();
}

void RateThisAppView::Init() {
    // Keeps a repeated Init from subscribing the yes button a second time.
    if (Initialized()) {
        return;
    }
    GenericPopupView::Init();
    if (yesButtonControl) {
        yesButtonControl->OnClick.Add(this, &RateThisAppView::OnOpenRateThisApp);
    }
}

void RateThisAppView::RefreshView() {
    GenericPopupView::RefreshView();
    LocalizeTextSignal.Dispatch();
}

void RateThisAppMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    _rateThisAppView->OpenRateThisAppSignal.Add(this, &RateThisAppMediator::OpenRateThisApp);
    _rateThisAppView->LocalizeTextSignal.Add(this, &RateThisAppMediator::Localize);
    if (_rateThisAppView->noButtonControl) {
        _rateThisAppView->noButtonControl->OnClick.Add(this, &RateThisAppMediator::ClosePopup);
    }
    // The view drew itself before this mediator listened.
    Localize();
}

void RateThisAppMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    // The view can be gone by now; the base class has removed its own listeners above all the
    // same.
    if (!_rateThisAppView) {
        return;
    }
    _rateThisAppView->OpenRateThisAppSignal.RemoveAll(this);
    _rateThisAppView->LocalizeTextSignal.RemoveAll(this);
    if (_rateThisAppView->noButtonControl) {
        _rateThisAppView->noButtonControl->OnClick.Remove(this, &RateThisAppMediator::ClosePopup);
    }
}

void RateThisAppMediator::Localize() {
    // Without this config the labels keep whatever text they already have.
    const auto& config = _gameConfigDatabase->RateThisAppConfig;
    if (!config) {
        return;
    }
    // The qualifier is required: a plain Localize would find the member function, which takes no
    // arguments, and lookup would stop there.
    tarnwick::Localize(_rateThisAppView->titleText, *_localizationManager, config->TitleId);
    tarnwick::Localize(_rateThisAppView->NoButton, *_localizationManager, config->NoButtonId);
    tarnwick::Localize(_rateThisAppView->YesButton, *_localizationManager, config->YesButtonId);
}

void RateThisAppMediator::OpenRateThisApp() {
    _rateThisAppService->ShowRateThisApp();
    ClosePopup();
}

void EmailUsView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("NotNowButton", NotNowButton).Optional();
    fields.Add("YesButton", YesButton).Optional();
    fields.Add("notNowButtonControl", notNowButtonControl).Optional();
    fields.Add("yesButtonControl", yesButtonControl).Optional();
}

void EmailUsView::Init() {
    if (Initialized()) {
        return;
    }
    GenericPopupView::Init();
    if (yesButtonControl) {
        yesButtonControl->OnClick.Add(this, &EmailUsView::OnEmailUs);
    }
}

void EmailUsView::RefreshView() {
    GenericPopupView::RefreshView();
    LocalizeTextSignal.Dispatch();
}

void EmailUsMediator::PostConstruct() {
    // The localization manager is handed over before Init and RefreshView, so that both can use
    // it. The signal that RefreshView dispatches here comes before OnRegister has subscribed,
    // which is why OnRegister localizes again.
    if (!_emailUsView->Initialized()) {
        _emailUsView->LocalizationManager = _localizationManager.Shared();
        _emailUsView->Init();
        _emailUsView->RefreshView();
    }
}

void EmailUsMediator::OnRegister() {
    _emailUsView->EmailUSSignal.Add(this, &EmailUsMediator::EmailUs);
    _emailUsView->LocalizeTextSignal.Add(this, &EmailUsMediator::Localize);
    // Not-now and close share one handler, and either may be unset.
    for (const Ref<Button>& control : {_emailUsView->notNowButtonControl, _emailUsView->closeButton}) {
        if (control) {
            control->OnClick.Add(this, &EmailUsMediator::Close);
        }
    }
    // The view drew itself before this mediator listened.
    Localize();
}

// Mirrors OnRegister. Close calls it as well, so it can run ahead of the mediator's own removal.
void EmailUsMediator::OnRemove() {
    if (!_emailUsView) {
        return;
    }
    _emailUsView->EmailUSSignal.RemoveAll(this);
    _emailUsView->LocalizeTextSignal.RemoveAll(this);
    for (const Ref<Button>& control : {_emailUsView->notNowButtonControl, _emailUsView->closeButton}) {
        if (control) {
            control->OnClick.Remove(this, &EmailUsMediator::Close);
        }
    }
}

void EmailUsMediator::Localize() {
    const auto& config = _gameConfigDatabase->RateThisAppConfig;
    if (!config) {
        return;
    }
    tarnwick::Localize(_emailUsView->titleText, *_localizationManager, config->TitleId);
    tarnwick::Localize(_emailUsView->YesButton, *_localizationManager, config->YesButtonId);
}

void EmailUsMediator::EmailUs() {
    _rateThisAppService->ContactCustomerSupport();
    Close();
}

void EmailUsMediator::Close() {
    // Listeners go first, so a further click while the popup is closing cannot call the service or
    // dispatch the close signal again.
    OnRemove();
    _closePopupWithGameObjectSignal->Dispatch(_emailUsView->PopupRoot());
}

}  // namespace tarnwick
