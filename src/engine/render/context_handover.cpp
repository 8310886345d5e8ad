#include "engine/render/context_handover.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace tarnwick {
namespace {

/// A GLX context made current on another thread needs Xlib's threads started first, which SDL does not promise.
bool CanLend() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

}  // namespace

ContextHandover::ContextHandover(std::function<void()> work) {
    if (!CanLend()) {
        work();
        return;
    }
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    if (window == nullptr || context == nullptr || SDL_GL_MakeCurrent(window, nullptr) != 0) {
        work();
        return;
    }
    _window = window;
    _context = context;
    _thread = std::thread([this, window, context, work = std::move(work)] {
        try {
            if (SDL_GL_MakeCurrent(window, context) != 0) {
                throw std::runtime_error(SDL_GetError());
            }
            work();
        } catch (...) {
            _failure = std::current_exception();
        }
        SDL_GL_MakeCurrent(window, nullptr);
    });
}

ContextHandover::~ContextHandover() {
    try {
        Take();
    } catch (...) {  // NOLINT(bugprone-empty-catch): what failed is of no use once the context goes.
    }
}

void ContextHandover::Take() {
    if (!_thread.joinable()) {
        return;
    }
    _thread.join();
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(_window), _context) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    if (_failure) {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
}

}  // namespace tarnwick
