#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the scene "CurrentCase". It stays while the case's screens come and go. The context that it starts is
/// wiring, which `app/current_case/` defines.
class CurrentCaseContextView : public BaseContextView {
    void OnCreated() override;
    void CreateContext() override;
};

}  // namespace tarnwick
