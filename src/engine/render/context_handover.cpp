#include "engine/render/context_handover.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tarnwick {
namespace {

/// While the context is lent, each thread's heap, and the process's own, grows by at least this much when it runs out;
/// pages are only taken when first written. A thread's heap otherwise grows by what each allocation lacks, a few pages
/// at a time, and each time changes the process's memory map, which holds up the other threads' page faults meanwhile:
/// the driver's threads grew theirs hundreds of times, and the first picture came one or two milliseconds later.
constexpr int kLentHeapGrowth = 4 << 20;
/// Afterwards, the C library's own least growth. The larger one would keep megabytes more of each heap's freed top.
constexpr int kHeapGrowth = 128 << 10;

/// A GLX context made current on another thread needs Xlib's threads started first, which SDL does not promise.
bool CanLend() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

bool HasExtension(EGLDisplay display, std::string_view name) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    for (std::string_view rest = extensions != nullptr ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// A context like `context`, sharing its objects, that needs no surface. None where the display cannot make one.
EGLContext SharingContext(EGLDisplay display, EGLContext context) {
    EGLint configId = 0;
    EGLint version = 2;
    EGLint configs = 0;
    EGLConfig config = nullptr;
    if (!HasExtension(display, "EGL_KHR_surfaceless_context") ||
        eglQueryContext(display, context, EGL_CONFIG_ID, &configId) != EGL_TRUE ||
        eglQueryContext(display, context, EGL_CONTEXT_CLIENT_VERSION, &version) != EGL_TRUE) {
        return EGL_NO_CONTEXT;
    }
    const std::array<EGLint, 3> wanted{EGL_CONFIG_ID, configId, EGL_NONE};
    if (eglChooseConfig(display, wanted.data(), &config, 1, &configs) != EGL_TRUE || configs != 1 ||
        eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
        return EGL_NO_CONTEXT;
    }
    const std::array<EGLint, 3> attributes{EGL_CONTEXT_CLIENT_VERSION, version, EGL_NONE};
    return eglCreateContext(display, config, context, attributes.data());
}

}  // namespace

ContextHandover::ContextHandover(std::function<void()> work) {
    if (!CanLend()) {
        work();
        return;
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    EGLDisplay display = eglGetCurrentDisplay();
    EGLContext lent = eglGetCurrentContext();
    if (window == nullptr || context == nullptr || SDL_GL_MakeCurrent(window, nullptr) != 0) {
        work();
        return;
    }
    mallopt(M_TOP_PAD, kLentHeapGrowth);
    _window = window;
    _context = context;
    _display = display;
    _lent = lent;
    _thread = std::thread([this, window, context, work = std::move(work)] {
        try {
            const bool isCurrent = SDL_GL_MakeCurrent(window, context) == 0;
            _isLentCurrent.count_down();
            if (!isCurrent) {
                throw std::runtime_error(SDL_GetError());
            }
            work();
        } catch (...) {
            _failure = std::current_exception();
        }
        SDL_GL_MakeCurrent(window, nullptr);
        _isDone = true;
    });
    // Making a context costs a software driver milliseconds, which would otherwise fall on the first picture. EGL
    // holds the display meanwhile, so it waits for the lent context to be current, or the work would wait for it.
    _making = std::thread([this] {
        _isLentCurrent.wait();
        _sharing = SharingContext(_display, _lent);
    });
}

ContextHandover::~ContextHandover() {
    try {
        Take();
    } catch (...) {  // NOLINT(bugprone-empty-catch): what failed is of no use once the context goes.
    }
    if (_sharing != EGL_NO_CONTEXT) {
        eglDestroyContext(_display, _sharing);
    }
}

bool ContextHandover::ShareHere() {
    if (!_thread.joinable()) {
        return false;
    }
    if (_making.joinable()) {
        _making.join();
        _isSharing = _sharing != EGL_NO_CONTEXT &&
                     eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _sharing) == EGL_TRUE;
    }
    return _isSharing;
}

void ContextHandover::Take() {
    if (!_thread.joinable()) {
        return;
    }
    _thread.join();
    if (_making.joinable()) {
        _making.join();
    }
    mallopt(M_TOP_PAD, kHeapGrowth);
    if (_isSharing) {
        // What it stored reaches the lent context once it is flushed, and drawn from once it is bound there again.
        glFlush();
        _isSharing = false;
    }
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), _context) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
}

}  // namespace tarnwick
