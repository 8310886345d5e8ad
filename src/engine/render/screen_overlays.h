#pragma once

#include "engine/event/event.h"

namespace tarnwick {

class DrawList;

/// What is drawn over the whole stage, after every camera and canvas: `Engine::Get<ScreenOverlays>()`.
///
/// The debugging windows draw here. A screenshot shows them as the window does.
class ScreenOverlays {
public:
    /// Raised once for each picture of the screen, with the list that the stage has just filled.
    Event<DrawList*>& OnDraw() { return _draw; }

private:
    Event<DrawList*> _draw;
};

}  // namespace tarnwick
