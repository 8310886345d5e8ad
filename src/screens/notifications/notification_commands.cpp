/*
 * Decides when the notification service may start and when an unlocked case deserves a
 * notification. Both starting commands go through TryStartService, which keeps the service from
 * being initialised twice or for a player below the age gate.
 */
#include "screens/notifications/notification_commands.h"

#include "case/case_signals.h"
#include "case/model/case_model_interface.h"
#include "case/model/game_model.h"
#include "config/game_config_database_interface.h"
#include "economy/gate/content_gate_model.h"
#include "frame/native/local_notification_service_interface.h"
#include "profile/age_gate_model.h"
#include "profile/player_model.h"
#include "profile/profile_signals.h"

namespace tarnwick {

bool StartNotificationsCommand::TryStartService() {
    if (_localNotificationService->Initialized() || !_ageGateModel->IsAboveAgeGate()) {
        return false;
    }
    _localNotificationService->Initialize();
    return true;
}

void InitNotificationServiceCommand::Execute() {
    // Even a recorded opt-in doesn't bypass the age gate, which matters because the prompts set
    // this flag for children too.
    if (_playerModel->Properties().HasAcceptedNotifications) {
        TryStartService();
    }
}

void NotificationPermissionsCommand::Execute() {
    // A save is requested only if this call started the service.
    if (TryStartService()) {
        _requestSaveSignal->Dispatch();
    }
}

void SendCaseUnlockedNotificationCommand::Execute() {
    constexpr int kFirstGatedIndex = 2;
    const auto nextCase = _gameModel->GetCase(_payload->NextCaseId);
    // The case's index must be 2 or more, so a case at index 1 registers nothing. A zero in either
    // day count also means there is no wait to announce. If the service isn't running, the
    // registration does nothing.
    if (nextCase && nextCase->VO().ShowOrderIndex >= kFirstGatedIndex &&
        _gameConfigDatabase->CommonConfig->ContentGateUnlockDays != 0 && _contentGateModel->WaitDays != 0) {
        _localNotificationService->RegisterNotification(LocalNotifcationType::NEW_CASE_AVAILABLE);
    }
}

}  // namespace tarnwick
