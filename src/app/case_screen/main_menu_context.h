#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the "MainMenu" scene: the desk at which the open case is investigated.
class MainMenuContextView : public BaseContextView {
    void CreateContext() override;
};

}  // namespace tarnwick
