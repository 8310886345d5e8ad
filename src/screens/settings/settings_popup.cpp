/*
 * Runs the settings popup as three panels with one active at a time. Each move between them goes
 * through UpdateByType, which switches the panels and the back button and then refreshes the
 * texts. The mediator connects the panels' buttons to such moves or to popups with an address, and
 * turns multitouch off; RemoveListeners undoes both.
 */
#include "screens/settings/settings_popup.h"

#include <array>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "localization/localization_manager_interfaces.h"
#include "screens/settings/about.h"
#include "screens/settings/options.h"
#include "signals/leave_app_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/settings_model.h"

namespace tarnwick {

void SettingsView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("optionsView", optionsView);
    fields.Add("aboutView", aboutView);
    fields.Add("creditsView", creditsView);
    fields.Add("backButton", backButton);
}

void SettingsView::Init() {
    GenericPopupView::Init();
    backButton->OnClick.Add(this, &SettingsView::GoBack);
    // The stored type already is Settings, but the call is still needed to hide the other panels
    // and the back button.
    UpdateByType(SettingsViewType::Settings);
}

void SettingsView::UpdateByType(SettingsViewType viewType) {
    // Stored first, because RefreshView picks the title by it.
    _viewType = viewType;
    optionsView->SetActive(viewType == SettingsViewType::Settings);
    aboutView->SetActive(viewType == SettingsViewType::About);
    creditsView->SetActive(viewType == SettingsViewType::Credits);
    backButton->SetActive(viewType != SettingsViewType::Settings);
    RefreshView();
}

void SettingsView::GoBack() {
    // Credits sits below About, so going back takes two steps from there: Credits to About, then
    // About to Settings.
    UpdateByType(_viewType == SettingsViewType::Credits ? SettingsViewType::About : SettingsViewType::Settings);
}

void SettingsView::RefreshView() {
    // Indexed by SettingsViewType, so the order must follow the enum: About is 1 and gets the
    // second title. A new panel without a title makes at() throw.
    constexpr std::array kTitles{"ID_SETTINGS_TITLE", "ID_SETTINGS_ABOUT_TITLE", "ID_SETTINGS_CREDITS"};
    GenericPopupView::RefreshView();
    titleText->SetText(LocalizationManager->GetString(kTitles.at(static_cast<std::size_t>(_viewType))));
    aboutView->Localize(*LocalizationManager);
    // Every change of panel passes here, so the credits open at their top each time.
    creditsView->ScrollToTop();
}

void SettingsMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    const auto showPanel = [this](SettingsViewType panel) {
        // The panel is captured by value, as the action runs long after OnRegister has returned.
        // Passing this as owner lets RemoveAll(this) find the listener later.
        return Action(this, [this, panel] { _settingsView->UpdateByType(panel); });
    };
    const auto showAddress = [this](const char* address) {
        return Action(this, [this, address] { ShowMsgPopup(address); });
    };

    const OptionsView& options = *_settingsView->optionsView;
    Wire(options.aboutButton, showPanel(SettingsViewType::About));
    Wire(options.socialButton, {this, &SettingsMediator::ClosePopup});

    const AboutView& about = *_settingsView->aboutView;
    Wire(about.creditsButton, showPanel(SettingsViewType::Credits));
    Wire(about.privacyButton, showAddress(SettingsModel::PRIVACY_URL));
    Wire(about.termsOfUseButton, showAddress(SettingsModel::TERMS_OF_USE_URL));
    Wire(about.customerButton, showAddress(SettingsModel::HELP_URL));
    Wire(about.ycprButton, showAddress(SettingsModel::YCPR_URL));
    Wire(about.dnsmiButton, showAddress(SettingsModel::DNSMI_URL));
    Wire(about.coppButton, showAddress(SettingsModel::COPP_URL));
    // Unlike the other pages, this one hands its address to a signal and shows no popup itself.
    Wire(about.adsButton, {this, [this] { _leaveAppWithUrlSignal->Dispatch(SettingsModel::ADS_URL); }});

    // Remembers the old value while switching multitouch off, so that RemoveListeners can put it
    // back.
    _prevMultitouchState = std::exchange(Engine::Get<Input>().MultiTouchEnabled, false);
}

void SettingsMediator::Wire(const Ref<Button>& button, const Action& onClick) {
    // Skips the buttons that an edition does not have.
    if (button) {
        button->OnClick.Add(onClick);
        _wiredButtons.push_back(button);
    }
}

void SettingsMediator::RemoveListeners() {
    GenericPopupMediator::RemoveListeners();
    for (const Ref<Button>& button : std::exchange(_wiredButtons, {})) {
        if (button) {
            button->OnClick.RemoveAll(this);
        }
    }
    // Reading empties the optional, so the value is restored once. If multitouch was on, the first
    // call turns it on again, and a second call finds nothing and leaves the input alone.
    if (const auto wasEnabled = std::exchange(_prevMultitouchState, std::nullopt)) {
        Engine::Get<Input>().MultiTouchEnabled = *wasEnabled;
    }
}

void SettingsMediator::ShowMsgPopup(const std::string& address) {
    _popupManager->ShowNow(MakeMessagePopup(_localizationManager->GetString("ID_TASK_ACTION_VISIT"), address,
                                            {ClosingButton(_localizationManager->GetString("ID_OK"))}));
}

void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<AboutView, CreditsView, OptionsView, SettingsView>();
}

}  // namespace tarnwick
