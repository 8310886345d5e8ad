#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/math/vec.h"

struct SDL_Window;

namespace tarnwick {

/// How the game's window opens. The size is in the desktop's units, which may each cover several pixels.
struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    /// Covers the first display instead, at whatever size it has.
    bool fullscreen = false;
};

/// A rectangle of a window's pixels, from its bottom left.
struct WindowPart {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

/// A resizable, high-density window whose OpenGL ES 2 context is current for as long as it lives.
class Window {
public:
    static constexpr int kLeastWidth = 320;
    static constexpr int kLeastHeight = 240;

    /// Throws, with a line fit to show the player, when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    /// A context that needs no display and shows nothing.
    static std::unique_ptr<Window> Offscreen();
    ~Window();

    /// In pixels.
    Vec2 Size() const;
    /// How many pixels one unit of a mouse position covers.
    float PixelsPerPoint() const;
    /// 0 when the display does not tell.
    float Dpi() const;
    /// A touch pad does not count.
    static bool HasTouchScreen();
    void ShowFrame();
    /// Shows the parts of the frame drawn again, where the window keeps its picture and still shows the rest of it. A
    /// window that must be given the whole frame is given it.
    void ShowFrame(std::span<const WindowPart> parts);
    /// To be told once the size has changed, before a frame is drawn at the new size.
    void Resized();
    /// Whether showing a frame leaves the picture drawn as it was, to be drawn over only where the next one differs.
    /// Where nobody can tell, the window must be drawn whole each frame.
    bool KeepsPicture() const { return _keepsPicture; }

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct GlxCopy;

    Window(const WindowOptions& options, bool offscreen);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<GlxCopy> _glxCopy;
    bool _keepsPicture = false;
};

/// Tells the player in a small window of its own why the game cannot start, and returns once it is closed. Without a
/// display, or where SDL is asked for one that shows nothing, it shows nothing.
void ShowRefusal(const std::string& title, const std::string& reason);

}  // namespace tarnwick
