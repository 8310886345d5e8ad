#pragma once

namespace tarnwick {

/// Asks the player to rate the game in the platform's store.
class IRateThisAppService {
public:
    virtual ~IRateThisAppService() = default;

    virtual void ShowRateMePopup() = 0;
    virtual void ShowRateThisApp() = 0;
};

/// This edition is in no store, so it never asks.
class RateThisAppService : public IRateThisAppService {
public:
    void ShowRateMePopup() override {}
    void ShowRateThisApp() override {}
};

}  // namespace tarnwick
