/*
 * Collects notifications while the game runs and posts them to the platform when it is paused.
 * Registering copies a database entry into a pending list; a pause adds the reminders, works out
 * each delay and empties the list. On resume the comeback reminders are withdrawn. Nothing can be
 * registered before Initialize has run, and an analysis notification finds its laboratory timer
 * through an id map shared by registration and posting.
 */
#include "screens/notifications/local_notification_service.h"

#include <algorithm>
#include <array>

#include "economy/energy/energy_service_interface.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/time/time_utils.h"
#include "localization/localization_manager_interfaces.h"
#include "profile/player_model.h"
#include "profile/saved/timer_model.h"
#include "profile/time_service_interface.h"
#include "screens/notifications/notification_service.h"

namespace tarnwick {

namespace {

using enum LocalNotifcationType;

constexpr std::array kComebackReminders{COMMEBACK_REMINDER_DAY, COMMEBACK_REMINDER_WEEK, COMMEBACK_REMINDER_MONTH};

// Fetched anew at each use, so no reference to the platform's service is kept here.
INotificationService& Platform() {
    return Engine::Get<INotificationService>();
}

}  // namespace

// A second call would add the signal handlers again, so callers test Initialized() first.
void LocalNotificationService::Initialize() {
    _notifDataList.clear();
    _applicationQuitSignal->Add(this, &LocalNotificationService::OnApplicationQuit);
    _applicationPauseSignal->Add(this, &LocalNotificationService::OnApplicationPause);

    // What an earlier run posted is out of date.
    CancelComebackReminders();
    // The loop runs over a copy, because Cancel erases from the very list that GetAllNotifications
    // refers to.
    for (const int id : std::vector(Platform().GetAllNotifications())) {
        if (id >= kTimerOffset) {
            Platform().Cancel(id);
        }
    }
    _initialized = true;

    // The key's presence counts, not its value. If it exists, the opt-in is recorded at once;
    // otherwise it is written now and the profile is updated at the next pause.
    if (auto& preferences = Engine::Get<Preferences>(); preferences.HasKey(kPlayerPrefKey)) {
        RecordOptIn();
    } else {
        preferences.SetInt(kPlayerPrefKey, 1);
        _shouldSaveLater = true;
    }
}

void LocalNotificationService::RecordOptIn() {
    // Without a profile nothing is recorded and a raised _shouldSaveLater stays up, so the next
    // pause tries again.
    if (_playerModel->GetPlayerProfile()) {
        _playerModel->Properties().HasAcceptedNotifications = true;
        _shouldSaveLater = false;
    }
}

void LocalNotificationService::RegisterTimerNotification(LocalNotifcationType type, const std::string& timerId) {
    if (_initialized) {
        // This must come before the registration, which uses the same number and then raises it.
        // With _numTimers at 2, the timer is stored under 1002, the notification gets id 1002, and
        // the next one will get 1003.
        _allAnalyzeNotifs[kTimerOffset + _numTimers] = timerId;
        RegisterNotification(type);
    }
}

void LocalNotificationService::RegisterNotification(LocalNotifcationType type) {
    // A null entry stands for both a service that isn't running and a type that the database
    // lacks; either way the request is dropped silently.
    const auto data = _initialized ? _localNotificationDatabase->GetNotification(type) : nullptr;
    const bool isPending = std::ranges::count(_notifDataList, type, &LocalNotificationsData::Type) > 0;
    // One pending notification per type is enough, except for analyses, where each belongs to a
    // timer of its own.
    if (!data || (isPending && type != EVIDENCE_ANALYZED)) {
        return;
    }
    // The list holds a copy, so the id set below doesn't alter the database entry.
    _notifDataList.push_back(*data);
    if (type == NEW_CASE_AVAILABLE) {
        _caseUnlockTimeStamp = TimeUtils::GetCurrentEpochTime();
    } else if (type == EVIDENCE_ANALYZED) {
        _notifDataList.back().NotificationId = kTimerOffset + _numTimers++;
    }
}

void LocalNotificationService::UnregisterNotification(LocalNotifcationType type) {
    if (_initialized) {
        // The entry may still be pending here or already be with the platform, so both places are
        // cleared.
        std::erase_if(_notifDataList, [type](const LocalNotificationsData& data) { return data.Type == type; });
        CancelNotification(type);
    }
}

void LocalNotificationService::OnApplicationPause(bool paused) {
    if (paused) {
        SendNotifications();
    } else {
        CancelComebackReminders();
    }
}

void LocalNotificationService::OnApplicationQuit() {
    _applicationQuitSignal->RemoveAll(this);
    _applicationPauseSignal->RemoveAll(this);
}

void LocalNotificationService::SendNotifications() {
    if (_shouldSaveLater) {
        RecordOptIn();
    }
    // The reminders go through the ordinary registration, so they are posted by the same loop
    // below and skipped if the database has no entry for them.
    for (const LocalNotifcationType reminder : kComebackReminders) {
        RegisterNotification(reminder);
    }
    // The profile is tested first, since the properties are read only when there is one.
    if (_playerModel->GetPlayerProfile() && !_playerModel->Properties().IsTutorialCompleted()) {
        RegisterNotification(COMPLETE_ONBOARDING);
    }
    // The list is emptied before the first post, so each registration is posted at most once and
    // the next pause starts afresh.
    for (const LocalNotificationsData& data : std::exchange(_notifDataList, {})) {
        if (const auto delay = DelayOf(data)) {
            SendLocalNotification(data, *delay);
        }
    }
}

// An analysis or the energy refill takes its delay from live state at the moment of the pause;
// types without a case of their own use the fixed delay of their entry.
std::optional<double> LocalNotificationService::DelayOf(const LocalNotificationsData& data) const {
    switch (data.Type) {
        case EVIDENCE_ANALYZED: {
            const auto timerId = _allAnalyzeNotifs.find(data.NotificationId);
            const auto timer = timerId == _allAnalyzeNotifs.end() ? nullptr : _timerService->GetTimer(timerId->second);
            return timer && !timer->IsComplete() ? std::optional<double>(timer->TimeRemaining()) : std::nullopt;
        }
        case NEW_CASE_AVAILABLE: return TimeUtils::GetCurrentEpochTime() - _caseUnlockTimeStamp;
        case ENERGY_FULL_RECHARGED: return _energyService->GetFullEnergyTime();
        default: return data.Delay;
    }
}

void LocalNotificationService::SendLocalNotification(const LocalNotificationsData& data, double delay) const {
    Platform().Post({
        .Id = data.NotificationId,
        .Title = _localizationManager->GetString(data.Title),
        .Message = _localizationManager->GetString(data.Message),
        .Delay = delay,
        .RepeatInterval = data.RepeatInterval,
    });
}

void LocalNotificationService::CancelNotification(LocalNotifcationType type) const {
    if (const auto data = _localNotificationDatabase->GetNotification(type)) {
        Platform().Cancel(data->NotificationId);
    }
}

void LocalNotificationService::CancelComebackReminders() const {
    for (const LocalNotifcationType reminder : kComebackReminders) {
        CancelNotification(reminder);
    }
}

}  // namespace tarnwick
