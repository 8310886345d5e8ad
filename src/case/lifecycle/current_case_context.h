#pragma once

#include "frame/contexts/base_context.h"
#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// Exists while a case is open. It binds that case's `ICaseModel` and services for every other context.
class CurrentCaseContext : public BaseContext {
public:
    using BaseContext::BaseContext;

    void OnRemove() override;

private:
    void MapBindings() override;
    void BindChains();
    void SetupCaseModel();
    void CleanupCaseModel();

    /// Binds a singleton for every context, until this one is removed.
    template <class Key, class Implementation = Key>
    void ShareWhileOpen();

    std::vector<TypeId> _sharedKeys;
};

/// The root of the scene "CurrentCase". It stays while the case's screens come and go.
class CurrentCaseContextView : public ContextViewOf<CurrentCaseContext> {
    void OnCreated() override;
};

}  // namespace tarnwick
