/*
 * Shows the popup for a case that isn't out yet. The command builds the model and hands it to the
 * popup manager, the view then draws its fixed state over the generic popup, and the mediator
 * wires the button and the pause signal.
 */
#include "economy/gate/coming_soon_popup.h"

#include "engine/reflect/fields.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void ShowComingSoonPopupCommand::Execute() {
    // The body given here doesn't last: RefreshView replaces it with the ACTIVE text if the popup
    // has a description label.
    _popupManager->ShowNow(MakePopup({
        .AssetReference = PopupAssetReferences::ComingSoonPopup,
        .Data = std::make_shared<ComingSoonPopupModel>(
            _localizationManager->GetString("ID_CASE_COMINGSOON_POPUP_TITLE"),
            _localizationManager->GetString("ID_CASE_COMINGSOON_POPUP_BODY_ACTIVATE")),
        .AllowCloseWhenClickingOutside = true,
    }));
}

void ComingSoonPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    // The optional parts can be absent from a layout and are checked for null before use.
    // ActionButton and its text are used unchecked, so a layout must have them.
    fields.Add("NotificationsStateText_On", NotificationsStateText_On).Optional();
    fields.Add("NotificationsStateText_Off", NotificationsStateText_Off).Optional();
    fields.Add("NotificationsLabelText", NotificationsLabelText).Optional();
    fields.Add("NotificationsGroup", NotificationsGroup).Optional();
    fields.Add("ActionButton", ActionButton);
    fields.Add("ActionButtonText", ActionButtonText);
}

void ComingSoonPopupView::RefreshView() {
    GenericPopupView::RefreshView();
    // Runs after the generic refresh so that these texts are written last. Data of another model
    // type keeps the generic look.
    if (Data().As<ComingSoonPopupModel>()) {
        RenderAsNotificationsEnabled();
    }
}

void ComingSoonPopupView::RenderAsNotificationsEnabled() {
    if (descriptionText) {
        descriptionText->SetText(LocalizationManager->GetString("ID_CASE_COMINGSOON_POPUP_BODY_ACTIVE"));
    }
    for (const Ref<Text>& label : {NotificationsLabelText, NotificationsStateText_On, NotificationsStateText_Off}) {
        if (label) {
            label->SetActive(false);
        }
    }
    if (NotificationsGroup) {
        NotificationsGroup->SetActive(false);
    }
    ActionButtonText->SetText(LocalizationManager->GetString("ID_CASE_COMINGSOON_POPUP_THANKS"));
}

void ComingSoonPopupMediator::OnRegister() {
    GenericPopupMediator::OnRegister();
    // Listens for one click, so a second tap while the popup closes does nothing.
    _comingSoonView->ActionButton->OnClick.AddOnce(this, &ComingSoonPopupMediator::ClosePopup);
    _applicationPauseSignal->Add(this, [this](bool paused) {
        if (!paused) {
            _view->RefreshView();
        }
    });
}

}  // namespace tarnwick
