/*
 * Lets command sequences open, await, cancel, preload and unload popups by passing each request on
 * to the popup manager.
 */
#include "ui_kit/popups/popup_commands.h"

#include "localization/localization_manager_interfaces.h"
#include "ui_kit/popups/popup_asset_references.h"

namespace tarnwick {

std::string AddPopupCommand::Localized(const std::string& key) const {
    return _localizationManager->GetString(key);
}

void ShowAndWaitForQueuedPopupsCommand::Execute() {
    if (!_popupManager->IsQueueEmpty()) {
        // Hooked up before Show, which could empty the queue and dispatch the signal before it
        // returns. With an empty queue the command waits for nothing.
        ReleaseOn(_popupManager->OnQueueEmpty());
        _popupManager->Show();
    }
}

void CleanupPopupManagerQueue::Execute() {
    _popupManager->CancelQueue();
}

void PreloadPopupCommand::Execute() {
    ReleaseAfter(_popupManager->PreloadPopup(Popup()));
}

const AssetReferenceVO& PreloadGenericPopupCommand::Popup() const {
    return PopupAssetReferences::GenericPopup;
}

const AssetReferenceVO& PreloadSettingsPopupCommand::Popup() const {
    return PopupAssetReferences::SettingsPopup;
}

void UnloadPreloadedPopupCommand::Execute() {
    _popupManager->UnloadPopup(Popup());
}

}  // namespace tarnwick
