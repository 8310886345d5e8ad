#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

/// A message for the player while the game is away. Times are in seconds.
struct Notification {
    int Id = 0;
    std::string Title;
    std::string Message;
    double Delay = 0;
    double RepeatInterval = 0;
    int IconBadgeNumber = 0;
};

/// The platform's notifications: `Engine::Get<INotificationService>()`. No platform passes them on to its operating
/// system; each only keeps their ids.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    /// This platform's service, initialised.
    static std::shared_ptr<INotificationService> CreateDefault();

    virtual void Initialize() = 0;
    virtual void Post(const Notification& notification) = 0;
    virtual const std::vector<int>& GetAllNotifications() const = 0;
    virtual void Cancel(int notificationId) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearAll() = 0;
    virtual void ClearApplicationIconBadge() {}
};

/// Keeps the ids for this run only.
class MockNotificationService : public INotificationService {
public:
    void Initialize() override { _ids.clear(); }
    void Post(const Notification& notification) override;
    const std::vector<int>& GetAllNotifications() const override { return _ids; }
    void Cancel(int notificationId) override { std::erase(_ids, notificationId); }
    void CancelAll() override { _ids.clear(); }
    void ClearAll() override {}

protected:
    std::vector<int> _ids;
};

/// Keeps the ids in the preferences, so that the next run can cancel them.
class StoredNotificationService : public MockNotificationService {
public:
    static constexpr const char* kPreferenceKey = "LOCAL_NOTIFICATIONS";

    void Initialize() override;
    void CancelAll() override;
    void ClearAll() override { CancelAll(); }

protected:
    void Save() const;
};

/// Holds an id once for each time it was posted.
class AndroidNotificationService : public StoredNotificationService {
public:
    void Post(const Notification& notification) override;
    void Cancel(int notificationId) override;
};

/// Holds an id once, and stores a cancellation only with the next change.
class iOSNotificationService : public StoredNotificationService {
public:
    void Post(const Notification& notification) override;
};

}  // namespace tarnwick
