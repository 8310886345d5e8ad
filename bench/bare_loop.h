#pragma once

#include "engine/platform/window.h"
#include "engine/render/gl_object.h"

namespace tarnwick {

/// The reference load drawn with nothing but SDL and OpenGL ES: what the engine is measured against.
class BareLoop {
public:
    explicit BareLoop(const WindowOptions& options);

    void RunFrame();

private:
    Window _window;
    GlTexture _background;
    GlTexture _sprite;
    int _frame = 0;
};

}  // namespace tarnwick
