#include "investigation/case_screen/main_menu_bar.h"

#include "case/model/game_model.h"
#include "engine/animation/animator.h"
#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/toggle.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/tutorial_status.h"
#include "signals/investigation_signals.h"
#include "ui_kit/input/back_button.h"

namespace tarnwick {

void MainMenuBarView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("tabletButton", tabletButton);
    fields.Add("mapButton", mapButton);
    fields.Add("layoutGroup", layoutGroup);
    fields.Add("crimeScenesToggle", crimeScenesToggle);
    fields.Add("forensicKitToggle", forensicKitToggle);
    fields.Add("laboratoryToggle", laboratoryToggle);
    fields.Add("suspectsToggle", suspectsToggle);
    fields.Add("crimeScenesButtonLabel", crimeScenesButtonLabel);
    fields.Add("forensicKitButtonLabel", forensicKitButtonLabel);
    fields.Add("laboratoryButtonLabel", laboratoryButtonLabel);
    fields.Add("suspectsButtonLabel", suspectsButtonLabel);
    fields.Add("tabletLabel", tabletLabel);
    fields.Add("mapLabel", mapLabel);
    fields.Method("ReorderLayers", this, &MainMenuBarView::ReorderLayers);
}

void MainMenuBarView::Init() {
    MediatedView::Init();
    RefreshView();
}

void MainMenuBarView::RefreshView() {
    crimeScenesButtonLabel->SetText(LocalizationManager->GetString("ID_HUD_SCENESELECTOR"));
    forensicKitButtonLabel->SetText(LocalizationManager->GetString("ID_HUD_FORENSIC"));
    laboratoryButtonLabel->SetText(LocalizationManager->GetString("ID_HUD_LABORATORY"));
    suspectsButtonLabel->SetText(LocalizationManager->GetString("ID_HUD_SUSPECTS"));
    tabletLabel->SetText(LocalizationManager->GetString("ID_HUD_TASKLIST"));
    mapLabel->SetText(LocalizationManager->GetString("ID_HUD_MAP"));
}

Routine MainMenuBarView::Reorder() const {
    co_await EndOfFrame();
    layoutGroup->SetEnabled(false);
    co_await EndOfFrame();
    crimeScenesToggle->Node().SetAsLastSibling();
    co_await EndOfFrame();
    laboratoryToggle->Node().SetAsLastSibling();
}

void MainMenuBarMediator::PostConstruct() {
    _view->LocalizationManager = _localizationManager.Shared();
    _view->Init();
    _view->ReorderLayers();
    Highlight(MainMenuSectionEnum::CrimeScenes);
}

void MainMenuBarMediator::OnRegister() {
    _backButtonPressedService->Register({this, &MainMenuBarMediator::OnBackButtonPressed}, "MainMenu", 0);
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &MainMenuBarMediator::Highlight);
    _view->tabletButton->OnClick.Add(this, &MainMenuBarMediator::OnTabletButtonClicked);
    _view->mapButton->OnClick.Add(this, &MainMenuBarMediator::OnMapButtonClicked);
    for (const Tab& tab : Tabs()) {
        tab.toggle->OnValueChanged.Add(this, [this, tab](bool isOn) {
            if (isOn) {
                Open(tab);
            }
        });
    }
}

std::array<MainMenuBarMediator::Tab, 4> MainMenuBarMediator::Tabs() const {
    return {{{_view->crimeScenesToggle, MainMenuSectionEnum::CrimeScenes, UserInputUI::CrimeScenes},
             {_view->forensicKitToggle, MainMenuSectionEnum::ForensicKit, UserInputUI::Forensic},
             {_view->laboratoryToggle, MainMenuSectionEnum::Laboratory, UserInputUI::Laboratory},
             {_view->suspectsToggle, MainMenuSectionEnum::Suspects, UserInputUI::Suspects}}};
}

void MainMenuBarMediator::Open(const Tab& tab) {
    _analyticsUISignal->Dispatch(tab.input);
    _gameModel->SetActiveMainMenuSection(tab.section);
    _maiMenuButtonClickedSignal->Dispatch();
}

void MainMenuBarMediator::Highlight(MainMenuSectionEnum section) {
    for (const Tab& tab : Tabs()) {
        tab.toggle->GetComponent<Animator>()->Play(tab.section == section ? "Highlighted" : "Normal");
    }
}

void MainMenuBarMediator::OnTabletButtonClicked() {
    _analyticsUISignal->Dispatch(UserInputUI::Tablet);
    _showTrackerSignal->Dispatch();
}

void MainMenuBarMediator::OnMapButtonClicked() {
    _goBackToMapWarningSignal->Dispatch();
}

void MainMenuBarMediator::OnBackButtonPressed() {
    if (!IsTutorialRunning(*_applicationModel, *_playerModel)) {
        OnMapButtonClicked();
    }
}

}  // namespace tarnwick
