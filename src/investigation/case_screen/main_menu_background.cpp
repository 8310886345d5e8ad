#include "investigation/case_screen/main_menu_background.h"

#include "engine/reflect/fields.h"
#include "engine/render/image.h"

namespace tarnwick {

void MainMenuBackgroundView::Describe(Fields& fields) {
    MediatedView::Describe(fields);
    fields.Add("leftPart", leftPart);
    fields.Add("rightPart", rightPart);
    fields.Add("accusationColor", accusationColor);
    fields.Add("defaultColor", defaultColor);
}

void MainMenuBackgroundView::SetState(State state) {
    const Color color = state == State::Accusation ? accusationColor : defaultColor;
    leftPart->SetColor(color);
    rightPart->SetColor(color);
}

void MainMenuBackgroundMediator::OnRegister() {
    _view->Init();
    _setMainMenuBackgroundStateSignal->Add(&*_view, &MainMenuBackgroundView::SetState);
}

}  // namespace tarnwick
