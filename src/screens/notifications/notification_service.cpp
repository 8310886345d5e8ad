/*
 * Keeps a list of posted notification ids and, on the mobile platforms, stores it as JSON in the
 * preferences. The build target selects the class, and CreateDefault hands it out with its stored
 * ids loaded. The classes share one list and differ in how they treat duplicates and when they
 * save.
 */
#include "screens/notifications/notification_service.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/codec.h"

namespace tarnwick {

namespace {

#if defined(__ANDROID__)
using PlatformService = AndroidNotificationService;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
using PlatformService = iOSNotificationService;
#else
using PlatformService = MockNotificationService;
#endif

}  // namespace

std::shared_ptr<INotificationService> INotificationService::CreateDefault() {
    auto service = std::make_shared<PlatformService>();
    service->Initialize();
    return service;
}

void MockNotificationService::Post(const Notification& notification) {
    if (std::ranges::count(_ids, notification.Id) == 0) {
        _ids.push_back(notification.Id);
    }
}

void StoredNotificationService::Initialize() {
    _ids.clear();
    if (const std::string stored = Engine::Get<Preferences>().GetString(kPreferenceKey); !stored.empty()) {
        // The list is assigned only after the text has been parsed, so text that fails to parse
        // leaves it empty.
        Guarded(kPreferenceKey,
                [&] { _ids = FromJsonText<std::vector<int>>(stored, {.Source = JsonSource::PlayerCopy}); });
    }
}

void StoredNotificationService::CancelAll() {
    _ids.clear();
    Save();
}

void StoredNotificationService::Save() const {
    auto& preferences = Engine::Get<Preferences>();
    preferences.SetString(kPreferenceKey, ToJsonText(_ids));
    preferences.Save();
}

void AndroidNotificationService::Post(const Notification& notification) {
    // Duplicates are kept: posting id 5 twice stores it twice, and one Cancel removes both.
    _ids.push_back(notification.Id);
    Save();
}

void AndroidNotificationService::Cancel(int notificationId) {
    StoredNotificationService::Cancel(notificationId);
    Save();
}

void iOSNotificationService::Post(const Notification& notification) {
    StoredNotificationService::Post(notification);
    // Saving writes the whole list, so cancellations made only in memory since the last save are
    // stored here as well, even if the posted id was already present.
    Save();
}

}  // namespace tarnwick
