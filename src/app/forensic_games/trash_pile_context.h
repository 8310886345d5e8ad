#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "TrashPile" scene.
class TrashPileContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
