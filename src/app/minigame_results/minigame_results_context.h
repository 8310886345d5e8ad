#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "MinigameResults" scene.
class MinigameResultsContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
