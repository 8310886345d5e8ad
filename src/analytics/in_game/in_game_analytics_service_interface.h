#pragma once

#include <memory>
#include <string>

namespace tarnwick {

class ICaseModel;

/// Watches the open case for the analytics, from its opening until it is left.
class IAnalyticsInGameService {
public:
    virtual ~IAnalyticsInGameService() = default;

    virtual void StartMonitoring(std::shared_ptr<ICaseModel> caseModel) = 0;
    virtual void StopMonitoring() = 0;
    virtual void TrackDialogSkipped(const std::string& dialogId) = 0;
};

}  // namespace tarnwick
