#pragma once

#include <map>
#include <optional>
#include <vector>

#include "frame/services/base_service.h"
#include "screens/notifications/local_notification_database.h"

namespace tarnwick {

class IEnergyService;
class IExtendedLocalizationManager;
class ITimeService;
class PlayerModel;
struct ApplicationPauseSignal;
struct ApplicationQuitSignal;

/// Hands the pending notifications and the comeback reminders to the platform whenever the game is put away.
class LocalNotificationService : public BaseService, public ILocalNotificationService {
public:
    /// The first id of the laboratory timers' notifications.
    static constexpr int kTimerOffset = 1000;
    static constexpr const char* kPlayerPrefKey = "HasAcceptedNotifications";

    void Initialize() override;
    void RegisterTimerNotification(LocalNotifcationType type, const std::string& timerId) override;
    void RegisterNotification(LocalNotifcationType type) override;
    void UnregisterNotification(LocalNotifcationType type) override;
    bool Initialized() const override { return _initialized; }

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void RecordOptIn();
    void SendNotifications();
    void SendLocalNotification(const LocalNotificationsData& data, double delay) const;
    /// Nothing for an analysis that is over or gone.
    std::optional<double> DelayOf(const LocalNotificationsData& data) const;
    void CancelNotification(LocalNotifcationType type) const;
    void CancelComebackReminders() const;

    Inject<LocalNotificationDatabase> _localNotificationDatabase{this};
    Inject<ApplicationQuitSignal> _applicationQuitSignal{this};
    Inject<ApplicationPauseSignal> _applicationPauseSignal{this};
    Inject<IExtendedLocalizationManager> _localizationManager{this};
    Inject<IEnergyService> _energyService{this};
    Inject<ITimeService> _timerService{this};
    Inject<PlayerModel> _playerModel{this};

    std::vector<LocalNotificationsData> _notifDataList;
    /// Timer ids by notification id.
    std::map<int, std::string> _allAnalyzeNotifs;
    int _numTimers = 0;
    int _caseUnlockTimeStamp = 0;
    bool _initialized = false;
    /// The profile has yet to learn of the opt-in.
    bool _shouldSaveLater = false;
};

}  // namespace tarnwick
