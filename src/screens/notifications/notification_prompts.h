#pragma once

#include "di/command.h"
#include "ui_kit/popups/generic_popup_model.h"

namespace tarnwick {

class AgeGateModel;
class GameModel;
class IExtendedLocalizationManager;
class IPopupManager;
class PlayerModel;
struct CaseUnlockPayload;
struct NotificationPermissionsSignal;
struct NotificationsRequestPopupAcceptedSignal;
struct NotificationsRequestPopupRefusedSignal;
struct RequestSaveSignal;

/// Asks whether the player wants notifications, and waits for the answer. Closing the popup without one refuses.
class NotificationPromptCommand : public Command {
protected:
    /// An override of either calls its base last, since that lets the sequence go on.
    virtual void OnAccept() { Release(); }
    virtual void OnRefuse() { Release(); }

    void Ask(const AssetReferenceVO& popup, PopupButtons buttons);
    std::shared_ptr<GenericPopupButtonModel> AcceptButton();
    std::shared_ptr<GenericPopupButtonModel> RefuseButton();
    /// Records in the profile, if there is one, that the question is settled.
    void MarkHandled();

    Inject<PlayerModel> _playerModel{this};
    Inject<AgeGateModel> _ageGateModel{this};
    Inject<NotificationPermissionsSignal> _notificationPermissionsSignal{this};

private:
    void Answer(bool accepted);

    Inject<IPopupManager> _popupManager{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<RequestSaveSignal> _requestSaveSignal{this};
    bool _isAnswered = false;
};

/// The opt-in prompt of a screen's flow. Children are never asked.
class TryNotificationPermissionsCommand : public NotificationPromptCommand {
public:
    void Execute() override;

protected:
    void OnAccept() override;
    virtual bool CanShowNotificationPrompt() { return false; }

    /// Whether the player is past the tutorial, has not opted in, and has not been asked in this run.
    bool IsDueForPrompt() const;

private:
    void ShowPopup();
};

/// Asks once on a device, when the map opens with the second case unlocked.
class TryNotificationPermissionsSagaMapCommand : public TryNotificationPermissionsCommand {
protected:
    bool CanShowNotificationPrompt() override;
};

/// Asks when a case is unlocked, but for the one that follows the tutorial.
class TryNotificationPermissionsUnlockCaseCommand : public TryNotificationPermissionsCommand {
protected:
    bool CanShowNotificationPrompt() override;

private:
    Inject<CaseUnlockPayload> _payload{this};
    Inject<GameModel> _gameModel{this};
};

/// Asks on request, and reports the answer by signal.
class ShowNotificationsRequestPopupCommand : public NotificationPromptCommand {
public:
    void Execute() override;

private:
    void OnAccept() override;
    void OnRefuse() override;

    Inject<NotificationsRequestPopupAcceptedSignal> _notificationsRequestPopupAcceptedSignal{this};
    Inject<NotificationsRequestPopupRefusedSignal> _notificationsRequestPopupRefusedSignal{this};
};

}  // namespace tarnwick
