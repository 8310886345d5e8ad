#pragma once

#include "di/command.h"

namespace tarnwick {

class IVersionService;
struct BackendModel;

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

}  // namespace tarnwick
