#pragma once

#include "di/signal.h"

namespace tarnwick {

struct NotificationPermissionsSignal : Signal<> {};  // the player has opted in
struct ShowNotificationsRequestPopupSignal : Signal<> {};
struct NotificationsRequestPopupAcceptedSignal : Signal<> {};
struct NotificationsRequestPopupRefusedSignal : Signal<> {};

}  // namespace tarnwick
