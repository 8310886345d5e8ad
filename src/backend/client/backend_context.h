#pragma once

#include <memory>

#include "core/scene/singleton_behaviour.h"
#include "di/command.h"

namespace tarnwick {

class Backend;
class IServiceContext;
class ServiceContext;

/// Holds the client and its services. The common context binds the player's storage only if its root has this
/// component, so it is needed offline too.
class BackendContext : public IndestructibleSingletonBehaviour<BackendContext> {
public:
    void Initialize(std::shared_ptr<IServiceContext> serviceContext, std::shared_ptr<tarnwick::Backend> backend);

    std::shared_ptr<tarnwick::Backend> Backend;
    std::shared_ptr<IServiceContext> Services;
};

/// Points the client at the gateway that the build configuration names. It runs before the first request.
class InitializeBackendContextCommand : public Command {
public:
    void Execute() override;

private:
    Inject<BackendContext> _backendContext{this};
    Inject<ServiceContext> _serviceContext{this};
    Inject<Backend> _backend{this};
};

/// Sends every request through the configured proxy, if there is one.
class ProxyRequestCommand : public Command {
public:
    void Execute() override;
};

}  // namespace tarnwick
