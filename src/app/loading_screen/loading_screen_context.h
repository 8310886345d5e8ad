#pragma once

#include "di/context_view.h"

namespace tarnwick {

/// The root of the "LoadingScreen" scene. It lasts for the whole run, and does not wait for common start-up.
class LoadingScreenContextView : public ContextView {
    void OnCreated() override;
};

}  // namespace tarnwick
