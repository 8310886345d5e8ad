#pragma once

#include <string>

#include "di/inject.h"
#include "frame/services/base_service.h"

namespace tarnwick {

class IGameConfigDatabase;
class IPopupManager;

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

/// This edition is in no store and has no support desk to write to, so it never asks and sends nothing.
class RateThisAppService : public BaseService, public IRateThisAppService {
public:
    void Enable() override {}
    void Disable() override {}
    void Initialize() override {}
    void ShowRateMePopup() override {}
    void ShowRateThisApp() override {}
    void ShowEmailUsPopup() override {}
    void ContactCustomerSupport() override {}

private:
    Inject<IPopupManager> _popupManager{this};
    Inject<IGameConfigDatabase> _gameConfigDatabase{this};
};

/// What the contact popup would write about; nothing fills it in this edition.
struct RateThisAppModel {
    std::string Url;
    std::string ButtonSubject;
};

}  // namespace tarnwick
