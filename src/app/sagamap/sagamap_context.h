#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "SagaMap" scene.
class SagaMapContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
