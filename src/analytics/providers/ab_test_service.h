#pragma once

#include <string>

#include "config/remote/swrve_resources.h"
#include "di/inject.h"

namespace tarnwick {

class AbstractLogger;
class KVXAnalyticsServiceProvider;

/// The A/B tests that the marketing analytics would run. Without its kit none runs, and no impression is reported.
class IAnalyticsKVXABTestService {
public:
    virtual ~IAnalyticsKVXABTestService() = default;
};

class AnalyticsKVXABTestService : public IAnalyticsKVXABTestService, public ISwrveResourceReceiver, public Injectable {
public:
    bool IsSwrveInitialized() const { return false; }
    void OnSwrveResourcesUpdated() override {}
    void ProcessTestImpression(const std::string& /*test*/) {}

private:
    Inject<KVXAnalyticsServiceProvider> _kvx{this};
    Inject<AbstractLogger> _logger{this};
};

}  // namespace tarnwick
