#pragma once

namespace tarnwick {

class OnboardingModel;

/// Reports each milestone of a new player's first play, once monitoring has started no milestone twice.
class IAnalyticsOnboardingService {
public:
    virtual ~IAnalyticsOnboardingService() = default;

    /// Takes the player and the tutorial's case, and watches the popups and games that the tutorial does not see.
    virtual void StartMonitoring(const OnboardingModel* onboardingModel) = 0;
    virtual void StopMonitoring() = 0;
};

}  // namespace tarnwick
