#pragma once

#include "di/command.h"

namespace tarnwick {

class IVersionService;
struct BackendModel;
struct DisableGlobalInputBlockingSignal;
struct ForceUpdateSignal;

/// Notes whether the gateway answers. Its sequence goes on either way.
class CheckHealthCommand : public Command {
public:
    void Execute() override;

private:
    void Finish(bool isAlive);

    Inject<IVersionService> _versionService{this};
    Inject<BackendModel> _backendModel{this};
};

/// Notes the gateway's latest versions, and fails without them.
class GetVersionDataCommand : public Command {
public:
    void Execute() override;

private:
    Inject<IVersionService> _versionService{this};
    Inject<BackendModel> _backendModel{this};
};

/// Holds start-up for good, behind the update view, when this build is older than the configured minimum.
class VerifyIfAppUpdateIsRequiredCommand : public Command {
public:
    void Execute() override;

private:
    Inject<ForceUpdateSignal> _forceUpdateSignal{this};
    Inject<DisableGlobalInputBlockingSignal> _disableGlobalInputBlockingSignal{this};
};

}  // namespace tarnwick
