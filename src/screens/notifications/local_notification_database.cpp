/*
 * Describes the fields of a notification entry to the reflection layer and looks entries up by
 * type. The service relies on the lookup both to register a notification and to find the id to
 * cancel.
 */
#include "screens/notifications/local_notification_database.h"

#include "engine/reflect/fields.h"

namespace tarnwick {

void LocalNotificationsData::Describe(Fields& fields) {
    ComponentBase::Describe(fields);
    fields.Add("Type", Type);
    fields.Add("NotificationId", NotificationId);
    fields.Add("Title", Title);
    fields.Add("Message", Message);
    fields.Add("Delay", Delay);
    fields.Add("RepeatInterval", RepeatInterval);
}

std::shared_ptr<const LocalNotificationsData> LocalNotificationDatabase::GetNotification(
    LocalNotifcationType type) const {
    std::shared_ptr<const LocalNotificationsData> found;
    for (const auto& entity : SortedEntities) {
        // The scan doesn't stop at a match, so of two entries with the same type the later in
        // SortedEntities wins.
        if (auto data = entity->GetComponent<LocalNotificationsData>(); data->Type == type) {
            found = std::move(data);
        }
    }
    return found;
}

}  // namespace tarnwick
