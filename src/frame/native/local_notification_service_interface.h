#pragma once

#include <string>

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The spellings are those of the static data.
enum class LocalNotifcationType {
    UNDEFINED,
    EVIDENCE_ANALYZED,
    ENERGY_FULL_RECHARGED,
    COMMEBACK_REMINDER_DAY,
    COMMEBACK_REMINDER_WEEK,
    COMMEBACK_REMINDER_MONTH,
    NEW_CASE_AVAILABLE,
    COMPLETE_ONBOARDING,
};
TARNWICK_ENUM(LocalNotifcationType, UNDEFINED, EVIDENCE_ANALYZED, ENERGY_FULL_RECHARGED, COMMEBACK_REMINDER_DAY,
              COMMEBACK_REMINDER_WEEK, COMMEBACK_REMINDER_MONTH, NEW_CASE_AVAILABLE, COMPLETE_ONBOARDING);

/// Collects the notifications that are posted when the game is put away. It ignores everything until the player has
/// opted in and `Initialize` has run.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    virtual void Initialize() = 0;
    /// Announces the end of a laboratory timer.
    virtual void RegisterTimerNotification(LocalNotifcationType type, const std::string& timerId) = 0;
    virtual void RegisterNotification(LocalNotifcationType type) = 0;
    virtual void UnregisterNotification(LocalNotifcationType type) = 0;
    virtual bool Initialized() const = 0;
};

}  // namespace tarnwick
