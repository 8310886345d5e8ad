#pragma once

#include "frame/contexts/common_startup.h"

namespace tarnwick {

/// The root of the first scene. It builds its context at once, since that is what begins common start-up.
class StartupContextView : public BaseContextView {
    void OnCreated() override { CreateContext(); }
    void CreateContext() override;
};

}  // namespace tarnwick
