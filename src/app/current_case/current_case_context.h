#pragma once

#include "frame/contexts/base_context.h"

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

}  // namespace tarnwick
