#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the bar's scene, which outlasts every screen from Play until the return to the landing menu.
class EconomyBarContextView : public BaseContextView {
    void OnCreated() override;
    void CreateContext() override;
};

}  // namespace tarnwick
