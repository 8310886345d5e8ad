/*
 * Lets a popup mix two looks of button: the factory built here picks the dark template for a dark
 * button model and the plain one for the rest.
 */
#include "screens/notifications/notifications_popup.h"

#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"
#include "screens/notifications/local_notification_database.h"

namespace tarnwick {

void NotificationsPopupView::Describe(Fields& fields) {
    GenericPopupView::Describe(fields);
    fields.Add("darkButtonPrefab", darkButtonPrefab).Required();
}

GenericPopupView::ButtonPrefabFactory NotificationsPopupView::CreatePrefabFactory(
    const std::shared_ptr<Template>& prefab) {
    // The lambda keeps its own shared pointers, so a later change to darkButtonPrefab does not
    // reach it.
    return [prefab, dark = darkButtonPrefab](const GenericPopupButtonModel& model) {
        return Instantiate(dynamic_cast<const DarkPopupButtonModel*>(&model) ? dark : prefab);
    };
}

void RegisterNotificationTypes(TypeRegistry& types) {
    types.Add<LocalNotificationsData, NotificationsPopupView>();
}

}  // namespace tarnwick
