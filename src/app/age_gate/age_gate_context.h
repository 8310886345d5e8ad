#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "AgeGate" scene.
class AgeGateContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
