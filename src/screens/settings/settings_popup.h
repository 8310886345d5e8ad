#pragma once

#include <optional>
#include <string>

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class AboutView;
class CreditsView;
class IPopupManager;
class OptionsView;
class TypeRegistry;
struct LeaveAppWithUrlSignal;

enum class SettingsViewType { Settings, About, Credits };

/// The settings popup: the options, about and credits panels, one at a time, and the way back through them.
class SettingsView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;

    void UpdateByType(SettingsViewType viewType);

    Ref<OptionsView> optionsView;
    Ref<AboutView> aboutView;
    Ref<CreditsView> creditsView;
    Ref<Button> backButton;

private:
    void GoBack();

    SettingsViewType _viewType = SettingsViewType::Settings;
};

/// Leads through the settings' panels and shows their links. Multitouch is off meanwhile, so one button acts at a time.
class SettingsMediator : public GenericPopupMediator {
public:
    void OnRegister() override;

private:
    void RemoveListeners() override;
    void Wire(const Ref<Button>& button, const Action& onClick);
    void ShowMsgPopup(const std::string& address);

    InjectView<SettingsView> _settingsView{this};
    Inject<IPopupManager> _popupManager{this};
    Inject<LeaveAppWithUrlSignal> _leaveAppWithUrlSignal{this};
    std::vector<Ref<Button>> _wiredButtons;
    /// Set for as long as it has to be restored.
    std::optional<bool> _prevMultitouchState;
};

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace tarnwick
