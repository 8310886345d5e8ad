/*
 * Keeps a list of services by type, filled from either the real or the mock enumeration.
 * Initialize fills it, and a change of mock mode replaces it, so a service fetched earlier may no
 * longer be the registered one.
 */
#include "backend/client/service_context.h"

#include <algorithm>

#include "backend/version/version_service.h"
#include "engine/log.h"
#include "profile/player_service_interface.h"

namespace tarnwick {

void ServiceContextBase::SetMockServices(bool mockServices) {
    // Setting the mode it already has does not rebuild the list.
    if (std::exchange(_mockServices, mockServices) != mockServices) {
        Populate();
    }
}

void ServiceContextBase::Initialize(std::shared_ptr<Backend> backend) {
    _backend = std::move(backend);
    Populate();
}

std::shared_ptr<IService> ServiceContextBase::FindService(TypeId type) const {
    // Searches from the back, so that an entry appended later overrides an earlier one.
    const auto entry =
        std::find_if(_services.rbegin(), _services.rend(), [&](const auto& service) { return service.first == type; });
    if (entry == _services.rend()) {
        Log::Error("[ServiceContext] Failed to locate service {0}", type.Name());
        return nullptr;
    }
    return entry->second;
}

void ServiceContextBase::Populate() {
    _services = _mockServices ? EnumerateMockServices() : EnumerateServices();
}

ServiceContext::Services ServiceContext::EnumerateServices() const {
    return {{TypeId::Of<IPlayerService>(), _playerService.Shared()},
            {TypeId::Of<IVersionService>(), _versionService.Shared()}};
}

}  // namespace tarnwick
