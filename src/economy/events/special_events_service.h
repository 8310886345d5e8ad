#pragma once

#include <map>
#include <memory>

#include "di/inject.h"
#include "economy/events/special_event_signals.h"

namespace tarnwick {

class ISpecialEventModel;

/// Holds the one model of each special event. The models are reachable through it alone.
class SpecialEventsService : public Injectable {
public:
    void PostConstruct() override { Init(); }
    /// Builds the registry, once.
    void Init();

    /// Null for a type without a model.
    std::shared_ptr<ISpecialEventModel> GetModelByType(SpecialEventType type) const;

private:
    void SetModels();

    bool _initialized = false;
    std::map<SpecialEventType, std::shared_ptr<ISpecialEventModel>> _eventModels;
};

}  // namespace tarnwick
