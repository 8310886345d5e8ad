#pragma once

#include "engine/ui/scroll_rect.h"

namespace tarnwick {

/// The scroll view for content that zooms. Content at rest stays wherever it was put, even outside the viewport,
/// until its scale changes.
class CustomScrollRect : public ScrollRectBase {
private:
    bool CorrectsRestingContent() const override { return HasContentScaleChanged(); }
};

}  // namespace tarnwick
