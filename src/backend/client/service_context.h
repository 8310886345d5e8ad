#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "backend/client/service.h"
#include "di/inject.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

class Backend;
class IPlayerService;
class IVersionService;

/// The registry of backend services.
class IServiceContext {
public:
    virtual ~IServiceContext() = default;

    virtual bool MockServices() const = 0;
    virtual void SetMockServices(bool mockServices) = 0;
    virtual void Initialize(std::shared_ptr<Backend> backend) = 0;

    /// Logs an error and answers null when there is none.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(FindService(TypeId::Of<T>()));
    }

protected:
    virtual std::shared_ptr<IService> FindService(TypeId type) const = 0;
};

/// A registry that holds either the real services or their mocks.
class ServiceContextBase : public IServiceContext {
public:
    bool MockServices() const override { return _mockServices; }
    void SetMockServices(bool mockServices) override;
    void Initialize(std::shared_ptr<Backend> backend) override;

protected:
    /// Of two entries for one type, the later counts.
    using Services = std::vector<std::pair<TypeId, std::shared_ptr<IService>>>;

    virtual Services EnumerateMockServices() const = 0;
    virtual Services EnumerateServices() const = 0;

    std::shared_ptr<Backend> _backend;

private:
    std::shared_ptr<IService> FindService(TypeId type) const override;
    void Populate();

    Services _services;
    bool _mockServices = false;
};

/// The game's registry. It has no mocks, so mock mode gives the real services too.
class ServiceContext : public ServiceContextBase, public Injectable {
private:
    Services EnumerateMockServices() const override { return EnumerateServices(); }
    Services EnumerateServices() const override;

    Inject<IPlayerService> _playerService{this};
    Inject<IVersionService> _versionService{this};
};

}  // namespace tarnwick
