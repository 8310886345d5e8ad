#pragma once

#include "di/context_view.h"

namespace tarnwick {

/// The root of the "Common" scene. Its context wires the whole game, and both last for the whole run.
class CommonContextView : public ContextView {
    void OnCreated() override;
};

/// The root of the "CommonViews" scene, whose context mediates the popups and overlays that every screen shares.
class CommonViewsContextView : public ContextView {
    void OnCreated() override;
};

}  // namespace tarnwick
