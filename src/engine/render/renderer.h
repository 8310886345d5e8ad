#pragma once

#include <memory>

#include "engine/event/tracked.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_residency.h"

namespace tarnwick {

class Batcher;
class SceneObject;

/// Turns the stage into pictures: `Engine::Get<Renderer>()`.
///
/// With a window it shows each frame that differs from the last. Without one it does nothing, and has no OpenGL
/// context, until a picture is asked for.
class Renderer : public Tracked {
public:
    Renderer();
    ~Renderer() override;

    /// Must come before any picture is asked for. Throws when there is no display or no OpenGL.
    Window& OpenWindow(const WindowOptions& options);
    /// Has the next frame drawn, and drawn whole, even if it is unchanged, as after the window was uncovered.
    void Invalidate();
    /// Whether the window's drawing has readied every program that it may want, which its first frames do.
    bool HasPreparedPrograms() const;
    /// How many programs, or states that a driver without a graphics processor compiles one again for, the window's
    /// drawing has first wanted since then, each of which held up a frame.
    int CompiledLate() const;
    /// Whether pictures that the window's frames draw hidden, as a screen built behind a cover, are still being
    /// decoded over the frames that follow.
    bool IsDecodingAhead() const;
    /// Has the window's frames decode the pictures that `object` and what lies beneath it draw, as they would draw them
    /// wholly opaque where they stand, over the frames that follow: for what is about to come into sight, as a popup
    /// before it opens. Answers whether any of them is still being decoded, which it never is without a window, where
    /// pictures are decoded as they are drawn. It must be asked again each frame while they are waited for.
    bool DecodeAheadFor(const SceneObject& object);
    /// Has `watch` told of each picture decoded for drawing, from now on and in any context opened later.
    void WatchDecoding(TextureResidency::DecodeWatch watch);
    /// How many frames the window has been given.
    int FramesShown() const { return _framesShown; }

    /// Fills the list with the screen as it would be drawn now.
    static void Compose(DrawList& list);
    /// The screen as it would be drawn now, and as the window would show it: drawn again only where it changed.
    Pixels Screenshot();
    /// Draws the whole list afresh.
    Pixels Rasterize(const DrawList& list);
    /// Draws the list into the picture that the window shows, only where it differs from the last one drawn there.
    Pixels Redraw(const DrawList& list);
    /// How large a part of the screen the last picture for the window drew again, from 0 to 1.
    double RedrawnShare() const;
    /// How large a part of the screen the last picture drew from copies of large opaque pictures that stayed put,
    /// which costs a machine without a graphics processor about half of drawing them afresh; from 0 to 1.
    double CopiedShare() const;
    /// How many of the last picture's graphics were drawn within such a copy, with the picture beneath them.
    int LayersCopied() const;

private:
    void Adopt(std::unique_ptr<Window> window);
    void Present();

    std::unique_ptr<Window> _window;
    std::unique_ptr<Batcher> _batcher;
    TextureResidency::DecodeWatch _decodeWatch;
    DrawList _shown;
    DrawList _next;
    int _framesShown = 0;
};

}  // namespace tarnwick
