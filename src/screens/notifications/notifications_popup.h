#pragma once

#include "ui_kit/popups/generic_popup.h"

namespace tarnwick {

class TypeRegistry;

/// The opt-in popup, which tells its dark button from the plain one.
class NotificationsPopupView : public GenericPopupView {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Template> darkButtonPrefab;

protected:
    ButtonPrefabFactory CreatePrefabFactory(const std::shared_ptr<Template>& prefab) override;
};

/// The opt-in popup behaves like any other.
class NotificationsPopupMediator : public GenericPopupMediator {};

void RegisterNotificationTypes(TypeRegistry& types);

}  // namespace tarnwick
