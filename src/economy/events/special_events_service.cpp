#include "economy/events/special_events_service.h"

#include "di/injector.h"
#include "economy/events/lumira_concert_model.h"
#include "economy/events/starter_pack_model.h"

namespace tarnwick {

void SpecialEventsService::Init() {
    if (!_initialized) {
        SetModels();
        _initialized = true;
    }
}

void SpecialEventsService::SetModels() {
    // Created and injected here, and bound nowhere, so that nobody can ask the injector for a second concert.
    const std::shared_ptr<Injector> injector = GetInjector();
    _eventModels[SpecialEventType::LumiraConcert] = injector->Create<LumiraConcertModel>();
    _eventModels[SpecialEventType::StarterPack] = injector->Create<StarterPackModel>();
}

std::shared_ptr<ISpecialEventModel> SpecialEventsService::GetModelByType(SpecialEventType type) const {
    const auto found = _eventModels.find(type);
    return found == _eventModels.end() ? nullptr : found->second;
}

}  // namespace tarnwick
