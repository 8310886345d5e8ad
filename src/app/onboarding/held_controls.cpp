/*
 * Gives other code a hold on buttons and mediators of the loaded scenes, looked up afresh at each
 * call. When the wanted one is absent, the getters return an empty reference, which callers must
 * test, and the setters do nothing.
 */
#include "onboarding/steps/held_controls.h"

#include "case/dialogs/overlay/dialog_view.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/frame/hints/hints_view.h"
#include "minigames/frame/penalty/penalty_view.h"
#include "sagamap/views/case_info_popup_view.h"

namespace tarnwick::held_controls {

Ref<Button> HintsButton() {
    const auto view = FindComponent<HintsView>();
    return view ? view->HintsButton : Ref<Button>();
}

void SetInactivityHintsAllowed(bool allowed) {
    // A value set while no mediator exists is not remembered, and has to be set again once there
    // is one.
    if (const auto mediator = FindComponent<HintsMediator>()) {
        mediator->InactivityHintsAllowed = allowed;
    }
}

void ResumeHints() {
    if (const auto mediator = FindComponent<HintsMediator>()) {
        mediator->OnResume();
    }
}

void SetPenaltyEnabled(bool enabled) {
    if (const auto mediator = FindComponent<GamePenaltyMediator>()) {
        mediator->PenaltyEnabled = enabled;
    }
}

Ref<Button> CaseInfoPlayButton() {
    const auto view = FindComponent<SagaMapCaseInfoPopupView>();
    return view ? view->PlayButton : Ref<Button>();
}

void ShowDialogSkipButton() {
    if (const auto view = FindComponent<DialogView>(); view && view->skipButton) {
        // Showing the button is not enough; it must also be interactable to take a tap.
        view->skipButton->SetActive(true);
        view->skipButton->Interactable = true;
    }
}

}  // namespace tarnwick::held_controls
