#pragma once

namespace tarnwick {

/// Asks the player to rate the game in the platform's store, and offers to write to us.
class IRateThisAppService {
public:
    virtual ~IRateThisAppService() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Initialize() = 0;
    virtual void ShowRateMePopup() = 0;
    virtual void ShowRateThisApp() = 0;
    virtual void ShowEmailUsPopup() = 0;
    virtual void ContactCustomerSupport() = 0;
};

}  // namespace tarnwick
