#pragma once

#include "config/remote/swrve_database.h"
#include "frame/native/local_notification_service_interface.h"

namespace tarnwick {

/// The static data of one type of notification.
class LocalNotificationsData : public ComponentBase {
public:
    void Describe(Fields& fields) override;

    LocalNotifcationType Type = LocalNotifcationType::UNDEFINED;
    int NotificationId = 0;
    /// Both are localization keys.
    std::string Title;
    std::string Message;
    /// Both are in seconds.
    float Delay = 0;
    float RepeatInterval = 0;
};

/// The notifications of the static data.
class LocalNotificationDatabase : public SwrveDatabase<LocalNotificationsData> {
public:
    LocalNotificationDatabase() : SwrveDatabase(SwrveResourceType::LocalNotification) {}

    /// The last entry of the type; null if there is none.
    std::shared_ptr<const LocalNotificationsData> GetNotification(LocalNotifcationType type) const;
};

}  // namespace tarnwick
