#pragma once

#include <string>

#include "di/inject.h"
#include "frame/native/rate_this_app_service_interface.h"
#include "frame/services/base_service.h"

namespace tarnwick {

class IGameConfigDatabase;
class IPopupManager;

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
