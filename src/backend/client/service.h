#pragma once

namespace tarnwick {

/// Marks the services that talk to the gateway.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace tarnwick
