/*
 * Builds the popups that tell the player about trouble with the connection, the backend, saves and
 * cases. The connection command shows its popup itself, while the others return a request from
 * `GetPayload` for their base class. Most of those requests come from `MakeNotice`, which gives
 * each kind its own id. The texts about a save problem join what failed, the cause and some
 * advice; those about a kept or set-aside save end with the folder's path.
 */
#include "ui_kit/popups/failure_popups.h"

#include "backend/backend_signals.h"
#include "frame/lifecycle/application_signals.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/storage/save_folder.h"
#include "ui_kit/popups/generic_popup_model.h"
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {
namespace {

/// A popup that is shown once at a time and closes only by its button.
PopupRequest MakeNotice(std::string id, std::string description, std::shared_ptr<GenericPopupButtonModel> button) {
    const auto model = std::make_shared<GenericPopupModel>("", std::move(description), PopupButtons{std::move(button)});
    model->ShowCloseButton = false;
    return MakePopup(
        {.AssetReference = PopupAssetReferences::GenericPopup, .Data = model, .Id = std::move(id), .Unique = true});
}

}  // namespace

void BadInternetConnectionCommand::Execute() {
    // Each key falls back on its own: if the model sets only the title key, the message and the
    // button still get their usual texts.
    const auto text = [this](const std::string& key, const char* usualKey) {
        return _localizationManager->GetString(key.empty() ? usualKey : key);
    };
    // Connected before the popup is shown, so that the signal can't come too early. It waits until
    // no popup is left, not just for this one to close.
    ReleaseOn(_popupManager->OnNoPopupLeft());
    _popupManager->ShowNow(MakeMessagePopup(text(_model->PopupTitleKey, "ID_ERROR_CONNECTIONPROBLEM_TITLE"),
                                            text(_model->PopupMessageKey, "ID_ERROR_CONNECTIONPROBLEM_BODY"),
                                            {ClosingButton(text(_model->PopupButtonTextKey, "ID_OK"))}));
}

PopupRequest AddNoBackendAuthorizationPopupCommand::GetPayload() {
    const auto button = ClosingButton(Localized("ID_OK"));
    // The notice has no close button, so the player leaves it only through the button that carries
    // the reload signal.
    button->SignalToDispatch = _reloadLandingMenuSignal.Shared();
    return MakeNotice("NoBackendAuthorization", Localized("ID_NO_BACKEND_AUTHORIZATION"), button);
}

PopupRequest AddPlayerProfileInitializationFailedPopupCommand::GetPayload() {
    // Made without `MakeNotice`, so neither an id nor `Unique` is set here.
    return MakeMessagePopup("",
                            Localized("ID_PLAYER_PROFILE_INITIALIZED_FAILED") + " " +
                                Localized(std::string(SaveProblemTextKey(*_problem))) + " " +
                                Localized("ID_PLAYER_PROFILE_INITIALIZED_FAILED_ADVICE"),
                            {ClosingButton(Localized("ID_OK"))});
}

std::optional<Promise<>> AddSaveFailedPopupCommand::AddPopup() {
    // Reads the old flag and sets it in one step. The first failure finds false and goes on; later
    // ones find true and add nothing. As the flag is set before the popup is added, a failure
    // during that step adds no second one.
    if (std::exchange(_notice->IsTold, true)) {
        return std::nullopt;
    }
    return AddPopupCommand::AddPopup();
}

PopupRequest AddSaveFailedPopupCommand::GetPayload() {
    return MakeNotice("SaveFailed",
                      Localized("ID_SAVE_FAILED") + " " + Localized(std::string(SaveProblemTextKey(*_problem))) + " " +
                          Localized("ID_SAVE_FAILED_ADVICE"),
                      ClosingButton(Localized("ID_OK")));
}

PopupRequest AddSaveFileSetAsidePopupCommand::GetPayload() {
    // The path is joined as it is, on a line of its own, and does not go through the localization.
    return MakeNotice("SaveFileSetAside",
                      Localized("ID_SAVE_FILE_SET_ASIDE") + "\n" + SaveFolder::ProfileSaveFolderPath().string(),
                      ClosingButton(Localized("ID_OK")));
}

PopupRequest AddNewerSaveKeptPopupCommand::GetPayload() {
    // An id of its own lets this notice and the one for a file set aside both be shown, though
    // each is unique.
    return MakeNotice("NewerSaveKept",
                      Localized("ID_NEWER_SAVE_KEPT") + "\n" + SaveFolder::ProfileSaveFolderPath().string(),
                      ClosingButton(Localized("ID_OK")));
}

PopupRequest AddDeviceCopyKeptPopupCommand::GetPayload() {
    return MakeNotice("DeviceCopyKept",
                      Localized("ID_DEVICE_COPY_KEPT") + "\n" + SaveFolder::ProfileSaveFolderPath().string(),
                      ClosingButton(Localized("ID_OK")));
}

PopupRequest AddCaseOpenFailedPopupCommand::GetPayload() {
    // The failure holds a general error, which must first be turned into a save problem before a
    // text key can be found for it.
    return MakeNotice("CaseOpenFailed",
                      Localized("ID_CASE_OPEN_FAILED") + " " +
                          Localized(std::string(SaveProblemTextKey(SaveProblemOf(_failure->error)))) + " " +
                          Localized("ID_CASE_OPEN_FAILED_ADVICE"),
                      ClosingButton(Localized("ID_OK")));
}

PopupRequest DisableBackendPopupCommand::GetPayload() {
    return MakeNotice("BackendDisabled", Localized("ID_BACKEND_DISABLE"), ClosingButton(Localized("ID_OK")));
}

}  // namespace tarnwick
