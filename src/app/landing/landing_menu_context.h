#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "LandingMenu" scene.
class LandingMenuContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
