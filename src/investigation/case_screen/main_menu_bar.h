#pragma once

#include <array>

#include "case/case_enums.h"
#include "di/mediator.h"
#include "frame/views/mediated_view.h"
#include "signals/analytics_signals.h"

namespace tarnwick {

class ApplicationModel;
class Button;
class GameModel;
class HorizontalLayoutGroup;
class IBackButtonPressedService;
class PlayerModel;
class Text;
class Toggle;
struct GoBackToMapWarningSignal;
struct MaiMenuButtonClickedSignal;
struct ShowTrackerSignal;

/// The foot of the case screen: the map, a tab for each section, and the tablet.
class MainMenuBarView : public MediatedView {
public:
    Ref<Button> tabletButton;
    Ref<Button> mapButton;
    Ref<HorizontalLayoutGroup> layoutGroup;
    Ref<Toggle> crimeScenesToggle;
    Ref<Toggle> forensicKitToggle;
    Ref<Toggle> laboratoryToggle;
    Ref<Toggle> suspectsToggle;
    Ref<Text> crimeScenesButtonLabel;
    Ref<Text> forensicKitButtonLabel;
    Ref<Text> laboratoryButtonLabel;
    Ref<Text> suspectsButtonLabel;
    Ref<Text> tabletLabel;
    Ref<Text> mapLabel;

    void Describe(Fields& fields) override;
    void Init() override;
    void RefreshView() override;
    /// Freezes the layout, so that tabs can be drawn over their neighbours.
    void ReorderLayers() { StartRoutine(Reorder()); }

private:
    Routine Reorder() const;
};

/// Switches sections and opens the tracker or the way back to the map.
class MainMenuBarMediator : public Mediator {
public:
    void PostConstruct() override;
    void OnRegister() override;

private:
    struct Tab {
        Ref<Toggle> toggle;
        MainMenuSectionEnum section;
        UserInputUI input;
    };

    std::array<Tab, 4> Tabs() const;
    void Open(const Tab& tab);
    void Highlight(MainMenuSectionEnum section);
    void OnTabletButtonClicked();
    void OnMapButtonClicked();
    void OnBackButtonPressed();

    InjectView<MainMenuBarView> _view{this};
    Inject<GameModel> _gameModel{this};
    Inject<ApplicationModel> _applicationModel{this};
    Inject<PlayerModel> _playerModel{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IBackButtonPressedService> _backButtonPressedService{this};
    Inject<ShowTrackerSignal> _showTrackerSignal{this};
    Inject<AnalyticsUISignal> _analyticsUISignal{this};
    Inject<GoBackToMapWarningSignal> _goBackToMapWarningSignal{this};
    Inject<MaiMenuButtonClickedSignal> _maiMenuButtonClickedSignal{this};
};

}  // namespace tarnwick
