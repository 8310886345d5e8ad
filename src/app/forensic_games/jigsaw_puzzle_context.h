#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "JigsawPuzzle" scene.
class JigsawPuzzleContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
