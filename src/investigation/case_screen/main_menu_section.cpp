/*
 * Keeps a section visible only while its mainMenuSection equals the game model's active one,
 * applying the current value once in PostConstruct because the handler is not subscribed until
 * OnRegister.
 */
#include "investigation/case_screen/main_menu_section.h"

#include "case/model/game_model.h"
#include "engine/reflect/fields.h"

namespace tarnwick {

void MainMenuSectionView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("mainMenuSection", mainMenuSection);
}

void MainMenuSectionMediator::PostConstruct() {
    if (!_section->Initialized()) {
        // Visibility is settled before Init, so the first view setup already sees the right active
        // state.
        OnActiveMainMenuSectionChanged(_gameModel->ActiveMainMenuSection());
        _section->Init();
    }
}

void MainMenuSectionMediator::OnRegister() {
    _gameModel->ActiveMainMenuSectionChanged.Add(this, &MainMenuSectionMediator::OnActiveMainMenuSectionChanged);
}

void MainMenuSectionMediator::OnActiveMainMenuSectionChanged(MainMenuSectionEnum section) {
    _section->SetActive(section == _section->mainMenuSection);
}

}  // namespace tarnwick
