#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "Dusting" scene.
class DustingContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
