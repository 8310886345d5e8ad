#include "engine/platform/window.h"

#include <EGL/egl.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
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

}  // namespace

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
    // On X11, EGL can be asked to keep the window's picture from one frame to the next, and GLX cannot. Where EGL
    // fails, GLX serves as before; a player's own setting of the hint wins over both.
    const bool triesEgl = !offscreen && SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL) == nullptr;
    if (triesEgl) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    const auto open = [&] {
        _context.reset();
        _window.reset(OpenWindow(options));
        if (_window) {
            _context.reset(SDL_GL_CreateContext(_window.get()));
        }
    };
    open();
    if (!_context && triesEgl) {
        _context.reset();
        _window.reset();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        // Once SDL has taken to EGL, it keeps to it until its video subsystem starts again.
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
    // The driver that shows nothing draws into an off-screen buffer of one picture, which showing a frame leaves be.
    _keepsPicture = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" || KeepPictureThroughEgl();
}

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

void Window::ShowFrame() {
    SDL_GL_SwapWindow(_window.get());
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
