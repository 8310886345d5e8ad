/*
 * Runs a two-step popup that outlives Execute: first a warning with OK and Cancel, then the
 * address in the same popup. Signals drive the steps, and Finish is the common end for cancelling,
 * closing and coming back to the game.
 */
#include "screens/settings/leave_app_command.h"

#include "frame/lifecycle/application_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "signals/leave_app_signals.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"
#include "ui_kit/popups/popup_signals.h"

namespace tarnwick {

void LeaveAppWithUrlCommand::Execute() {
    // The answers arrive after Execute has returned, so the command keeps itself alive until
    // Finish releases it.
    Retain();
    _leaveAppConfirmSignal->AddOnce(this, &LeaveAppWithUrlCommand::OnConfirm);
    _leaveAppCancelSignal->AddOnce(this, &LeaveAppWithUrlCommand::Finish);

    const IExtendedLocalizationManager& texts = *_localizationManager;
    PopupButtons buttons{
        std::make_shared<GenericPopupButtonModel>(texts.GetString("ID_OK"), _leaveAppConfirmSignal.Shared(), false),
        std::make_shared<DarkPopupButtonModel>(texts.GetString("ID_CANCEL"), _leaveAppCancelSignal.Shared(), true),
    };
    const PopupRequest warning =
        MakeMessagePopup(texts.GetString("ID_LEAVEAPP_TITLE"), texts.GetString("ID_LEAVEAPP_BODY"), std::move(buttons));
    // Kept so that ShowAddress can rewrite the popup while it is open.
    _warning = warning->Data.As<GenericPopupModel>();
    _popupManager->ShowNow(warning).Then(this, &LeaveAppWithUrlCommand::Finish);
}

void LeaveAppWithUrlCommand::OnConfirm() {
    // Added after OK, so leaving the app during the warning does not close the popup.
    _applicationPauseSignal->Add(this, &LeaveAppWithUrlCommand::OnApplicationPause);
    ShowAddress();
}

void LeaveAppWithUrlCommand::ShowAddress() {
    _warning->TitleText = _localizationManager->GetString("ID_TASK_ACTION_VISIT");
    _warning->DescriptionText = *_url;
    _warning->GenericPopupButtonModels.front() = ClosingButton(_localizationManager->GetString("ID_OK"));
    // Dispatched last, so listeners find title, address and button already replaced.
    _warning->Changed.Dispatch();
}

void LeaveAppWithUrlCommand::OnApplicationPause(bool paused) {
    // Going away reports true and is ignored; coming back reports false.
    if (!paused) {
        _closePopupWithAssetIDSignal->Dispatch(PopupAssetReferences::GenericPopup.AssetID());
        Finish();
    }
}

void LeaveAppWithUrlCommand::Finish() {
    _leaveAppConfirmSignal->RemoveAll(this);
    _leaveAppCancelSignal->RemoveAll(this);
    _applicationPauseSignal->RemoveAll(this);
    Release();
}

}  // namespace tarnwick
