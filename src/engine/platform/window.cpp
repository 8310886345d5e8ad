#include "engine/platform/window.h"

#include <EGL/egl.h>
#include <GL/glx.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace tarnwick {
namespace {

bool hasLoadedOpenGl = false;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && (requested == nullptr || requested != driver);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager nobody grants the request to fill the screen, yet SDL takes the screen's size for
    // the window's. A window that already covers the screen has that size whoever manages it.
    SDL_Rect bounds{.x = SDL_WINDOWPOS_CENTERED, .y = SDL_WINDOWPOS_CENTERED, .w = options.width, .h = options.height};
    if (SDL_Rect screen{}; options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        bounds = screen;
    }
    return SDL_CreateWindow(options.title.c_str(), bounds.x, bounds.y, bounds.w, bounds.h, flags);
}

/// Asks the window's EGL surface, where it has one, to keep its picture when a frame is shown, and tells whether the
/// surface then says that it does. A GLX window has no such surface, and its picture counts as lost.
bool KeepPictureThroughEgl() {
    EGLDisplay display = eglGetCurrentDisplay();
    EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return false;
    }
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
        behaviour == EGL_BUFFER_PRESERVED) {
        return true;
    }
    // A surface whose configuration cannot keep its picture refuses the request.
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

/// Finds a GLX function in the driver, so that nothing links against GLX.
template <typename Function>
Function GlxFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool HasGlxExtension(Display* display, std::string_view name) {
    const auto query = GlxFunction<const char* (*)(Display*, int)>("glXQueryExtensionsString");
    const char* extensions = query != nullptr ? query(display, DefaultScreen(display)) : nullptr;
    for (std::string_view rest = extensions != nullptr ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

/// A GLX window whose driver draws in the processor's memory shows a frame by copying the picture to the display,
/// whichever way it is asked to. Asked to copy it outright, it leaves the picture drawn as it was.
struct Window::GlxCopy {
    PFNGLXCOPYSUBBUFFERMESAPROC copy = nullptr;
    Display* display = nullptr;
    GLXDrawable drawable = 0;
    /// Of the picture drawn into. It takes the window's new size only once a frame has been swapped, not copied.
    int width = 0;
    int height = 0;

    /// None where the context is EGL's, or its GLX driver draws on a graphics processor or cannot copy.
    static std::unique_ptr<GlxCopy> OfCurrentContext() {
        if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
            return nullptr;
        }
        const auto currentDisplay = GlxFunction<Display* (*)()>("glXGetCurrentDisplay");
        const auto currentDrawable = GlxFunction<GLXDrawable (*)()>("glXGetCurrentDrawable");
        Display* display = currentDisplay != nullptr ? currentDisplay() : nullptr;
        if (display == nullptr || currentDrawable == nullptr || !HasGlxExtension(display, "GLX_MESA_query_renderer") ||
            !HasGlxExtension(display, "GLX_MESA_copy_sub_buffer")) {
            return nullptr;
        }
        const auto query = GlxFunction<PFNGLXQUERYCURRENTRENDERERINTEGERMESAPROC>("glXQueryCurrentRendererIntegerMESA");
        const auto copy = GlxFunction<PFNGLXCOPYSUBBUFFERMESAPROC>("glXCopySubBufferMESA");
        unsigned int accelerated = 1;
        if (query == nullptr || copy == nullptr || query(GLX_RENDERER_ACCELERATED_MESA, &accelerated) == False ||
            accelerated != 0) {
            return nullptr;
        }
        return std::make_unique<GlxCopy>(GlxCopy{.copy = copy, .display = display, .drawable = currentDrawable()});
    }
};

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the quit event that SDL makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot open the display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
}

Window::Window(const WindowOptions& options) : Window(options, false) {}

Window::Window(const WindowOptions& options, bool offscreen)
    : _video(offscreen), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    if (FellBackOnInvisibleDriver()) {
        throw std::runtime_error("Cannot open the display: none is available");
    }
    hasLoadedOpenGl = true;
    // On X11, GLX comes first: where its driver draws in the processor's memory, it hands the display each frame
    // through shared memory, and keeps the picture when asked to copy it (`GlxCopy`). EGL sends each frame down the
    // socket, yet keeps the picture too, and serves where GLX cannot open the window. A player's own setting of the
    // hint wins over both.
    const bool mayTryEgl = !offscreen && SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) == nullptr;
    const auto open = [&] {
        _context.reset();
        _window.reset(OpenWindow(options));
        if (_window) {
            _context.reset(SDL_GL_CreateContext(_window.get()));
        }
    };
    open();
    if (!_context && mayTryEgl) {
        _context.reset();
        _window.reset();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // SDL keeps to the OpenGL library it took first until its video subsystem starts again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("Cannot open the display");
        }
        open();
    }
    if (!_context) {
        Fail("OpenGL ES 2 is not available");
    }
    SDL_SetWindowMinimumSize(_window.get(), kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    _glxCopy = GlxCopy::OfCurrentContext();
    if (_glxCopy) {
        const Vec2 size = Size();
        _glxCopy->width = static_cast<int>(size.x);
        _glxCopy->height = static_cast<int>(size.y);
    }
    // The driver that shows nothing draws into an off-screen buffer of one picture, which showing a frame leaves be.
    _keepsPicture =
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || KeepPictureThroughEgl() || _glxCopy != nullptr;
}

Window::~Window() = default;

std::unique_ptr<Window> Window::Offscreen() {
    const WindowOptions options{.width = kLeastWidth, .height = kLeastHeight};
    return std::unique_ptr<Window>(new Window(options, true));
}

Vec2 Window::Size() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(_window.get(), &points, nullptr);
    return Size().x / static_cast<float>(std::max(points, 1));
}

float Window::Dpi() const {
    float dpi = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

bool Window::HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
            return true;
        }
    }
    return false;
}

void Window::Resized() {
    if (_glxCopy) {
        // Only a swap has the driver take the window's new size. It shows the last frame again, whole.
        SDL_GL_SwapWindow(_window.get());
        const Vec2 size = Size();
        _glxCopy->width = static_cast<int>(size.x);
        _glxCopy->height = static_cast<int>(size.y);
    }
}

void Window::ShowFrame() {
    const WindowPart whole{.width = std::numeric_limits<int>::max(), .height = std::numeric_limits<int>::max()};
    ShowFrame({&whole, 1});
}

void Window::ShowFrame(std::span<const WindowPart> parts) {
    if (!_glxCopy) {
        SDL_GL_SwapWindow(_window.get());
        return;
    }
    // Only what was drawn again is copied: a large window's whole picture costs the copy milliseconds. A copy larger
    // than the picture would make the X server refuse it, and Xlib end the game.
    for (const WindowPart& part : parts) {
        const int left = std::clamp(part.left, 0, _glxCopy->width);
        const int bottom = std::clamp(part.bottom, 0, _glxCopy->height);
        const int width = std::clamp(part.width, 0, _glxCopy->width - left);
        const int height = std::clamp(part.height, 0, _glxCopy->height - bottom);
        if (width > 0 && height > 0) {
            _glxCopy->copy(_glxCopy->display, _glxCopy->drawable, left, bottom, width, height);
        }
    }
}

void ShowRefusal(const std::string& title, const std::string& reason) {
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value != nullptr && *value != '\0';
    };
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool showsNothing =
        driver != nullptr && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (showsNothing || !(isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))) {
        return;
    }
    // SDL needs no subsystem for this. Should it fail, the line on the error stream is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

}  // namespace tarnwick

/// Asked by the leak checker, where there is one. OpenGL drivers leak, so it only judges runs that never loaded one.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier, readability-identifier-naming)
    return tarnwick::hasLoadedOpenGl ? 1 : 0;
}
