#pragma once

#include <memory>

namespace tarnwick {

class ICaseModel;

/// Announces the open case's discoveries and medals. Each stays in the case's progress until its popup is closed.
class IProgressNotificationService {
public:
    virtual ~IProgressNotificationService() = default;

    /// Whether the announcements left over from the last visit have been made again.
    bool PendingPopupsProcessed = false;

    virtual void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) = 0;
    virtual void StopMonitoring() = 0;
};

}  // namespace tarnwick
