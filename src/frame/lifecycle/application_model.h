#pragma once

#include <string>
#include <vector>

#include "di/command.h"

namespace tarnwick {

struct ContentServiceInfo;

/// The state of the whole application. None of it is saved.
class ApplicationModel {
public:
    Signal<> OnInitializationComplete;

    /// A new player meets the tutorial before the map. The debugger can switch it off.
    bool EnabledOnboarding = true;
    bool IsUnrestrictedPickups = false;
    std::shared_ptr<ContentServiceInfo> BundleServiceInfo;
    std::shared_ptr<ContentServiceInfo> DataServiceInfo;
    std::vector<std::shared_ptr<ContentServiceInfo>> ContentServiceInfoList;
    std::vector<std::string> ContentDeviceRequirementsList;

    bool Initialized() const { return _initialized; }
    void FinishInitializationProcess();

    bool AllCasesUnlocked() const { return _allCasesUnlocked; }
    /// Once true it stays true.
    void SetAllCasesUnlocked(bool unlocked) { _allCasesUnlocked |= unlocked; }

private:
    bool _initialized = false;
    bool _allCasesUnlocked = false;
};

/// The last step of start-up.
class FinishAppInitialization : public Command {
public:
    void Execute() override { _applicationModel->FinishInitializationProcess(); }

private:
    Inject<ApplicationModel> _applicationModel{this};
};

}  // namespace tarnwick
