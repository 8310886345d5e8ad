#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "MinigameHUD" scene.
class MinigameHUDContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
