#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "PreGameScreen" scene.
class PreGameContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
