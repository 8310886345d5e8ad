#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "GameResults" scene.
class GameResultsContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
