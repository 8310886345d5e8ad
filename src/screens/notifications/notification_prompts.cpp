/*
 * Asks the player about notifications in a popup and holds the command open until there is an
 * answer. Each Execute settles the question without a popup for players below the age gate;
 * otherwise it may call Ask, whose buttons and closing all lead to Answer. That passes a single
 * result to OnAccept or OnRefuse, and their base versions release the command.
 */
#include "screens/notifications/notification_prompts.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"
#include "screens/notifications/notification_signals.h"
#include "ui_kit/popups/popup_asset_references.h"
#include "ui_kit/popups/popup_manager_interfaces.h"

namespace tarnwick {

void NotificationPromptCommand::Ask(const AssetReferenceVO& popup, PopupButtons buttons) {
    const PopupRequest payload =
        MakeMessagePopup(_localizationManager->GetString("ID_NOTIFICATIONS_OPTINPOPUP_TITLE"),
                         _localizationManager->GetString("ID_NOTIFICATIONS_OPTINPOPUP_BODY"), std::move(buttons));
    payload->AssetReference = popup;
    // The command is retained before the popup is shown, so that an answer can't release it first.
    // The paths that never call Ask don't retain and so need no release.
    Retain();
    // Closing the popup counts as a refusal unless a button has answered already.
    _popupManager->ShowNow(payload).Then(this, [this] { Answer(false); });
}

std::shared_ptr<GenericPopupButtonModel> NotificationPromptCommand::AcceptButton() {
    return ClosingButton(_localizationManager->GetString("ID_OK"), {this, [this] { Answer(true); }});
}

std::shared_ptr<GenericPopupButtonModel> NotificationPromptCommand::RefuseButton() {
    return RefusingButton(_localizationManager->GetString("ID_NOTIFICATIONS_OPTINPOPUP_BTN_NOTNOW"),
                          {this, [this] { Answer(false); }});
}

void NotificationPromptCommand::Answer(bool accepted) {
    // A button press also closes the popup, so two answers can arrive. The exchange returns false
    // for the first and true for the second, which is dropped; without it the command would be
    // released twice.
    if (std::exchange(_isAnswered, true)) {
        return;
    }
    if (accepted) {
        OnAccept();
    } else {
        OnRefuse();
    }
}

void NotificationPromptCommand::MarkHandled() {
    if (_playerModel->GetPlayerProfile()) {
        // The flag means that the question is settled, not that the player agreed: it is also set
        // for players below the age gate, which keeps the prompts from coming up again.
        _playerModel->Properties().HasAcceptedNotifications = true;
        _requestSaveSignal->Dispatch();
    }
}

void TryNotificationPermissionsCommand::Execute() {
    if (!_ageGateModel->IsAboveAgeGate()) {
        MarkHandled();
    } else if (CanShowNotificationPrompt()) {
        ShowPopup();
    }
}

void TryNotificationPermissionsCommand::ShowPopup() {
    // The landing menu asks before there is a profile to record the answer in.
    if (_playerModel->hasAcceptedNotifsFromLanding && _playerModel->GetPlayerProfile()) {
        // The answer from the landing menu is used up here, and it takes the place of the popup.
        _playerModel->hasAcceptedNotifsFromLanding = false;
        MarkHandled();
        return;
    }
    // Set before the answer is known, so a refusal too keeps IsDueForPrompt false from here on.
    _playerModel->hasShowNotificationsPrompt = true;
    Ask(PopupAssetReferences::NotificationsPopup, {RefuseButton(), AcceptButton()});
}

void TryNotificationPermissionsCommand::OnAccept() {
    _notificationPermissionsSignal->Dispatch();
    NotificationPromptCommand::OnAccept();
}

bool TryNotificationPermissionsCommand::IsDueForPrompt() const {
    const PlayerProfileProperties& properties = _playerModel->Properties();
    return !properties.HasAcceptedNotifications && !_playerModel->hasShowNotificationsPrompt &&
           properties.IsTutorialCompleted();
}

// A true answer has a side effect: it stores the key, so a second call returns false.
bool TryNotificationPermissionsSagaMapCommand::CanShowNotificationPrompt() {
    constexpr const char* kSeenKey = "hasSeenNotifPromptOnSagaMap";
    auto& preferences = Engine::Get<Preferences>();
    // The key is written only after all three tests pass, so opening the map with case 1 as the
    // last unlocked doesn't use up the one prompt. With case 3 it no longer appears.
    if (!IsDueForPrompt() || _playerModel->Properties().LastUnlockedCaseNumber != 2 || preferences.HasKey(kSeenKey)) {
        return false;
    }
    preferences.SetString(kSeenKey, "ok");
    preferences.Save();
    return true;
}

bool TryNotificationPermissionsUnlockCaseCommand::CanShowNotificationPrompt() {
    const auto unlocked = _gameModel->GetCase(_payload->NextCaseId);
    // An unknown case never prompts, nor does one at index 1; a case at index 2 does if the player
    // is due.
    return unlocked && unlocked->VO().ShowOrderIndex != 1 && IsDueForPrompt();
}

void ShowNotificationsRequestPopupCommand::Execute() {
    // Unlike the flow prompts, this doesn't look at hasShowNotificationsPrompt, so a player who
    // refused earlier can be asked again.
    if (_playerModel->Properties().HasAcceptedNotifications) {
        return;
    }
    if (_ageGateModel->IsAboveAgeGate()) {
        Ask(PopupAssetReferences::GenericPopup, {AcceptButton(), RefuseButton()});
    } else {
        MarkHandled();
    }
}

void ShowNotificationsRequestPopupCommand::OnAccept() {
    _notificationPermissionsSignal->Dispatch();
    _notificationsRequestPopupAcceptedSignal->Dispatch();
    NotificationPromptCommand::OnAccept();
}

void ShowNotificationsRequestPopupCommand::OnRefuse() {
    _notificationsRequestPopupRefusedSignal->Dispatch();
    // The base comes last because it releases the command; the signal has to be out before the
    // sequence goes on.
    NotificationPromptCommand::OnRefuse();
}

}  // namespace tarnwick
