#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <latch>
#include <thread>

namespace tarnwick {

/// Lends the current OpenGL context to a thread of its own for some work, while the thread that made it goes on
/// without it. A software driver's first compile and first draw in a context cost tens of milliseconds, which the
/// game's own start can hide this way.
///
/// Until `Take` the context is the other thread's: nothing here may touch OpenGL, but for what a second context that
/// shares its objects may do (`ShareHere`). A context that is not EGL's stays where it is, and the work is done at
/// once.
class ContextHandover {
public:
    explicit ContextHandover(std::function<void()> work);
    ContextHandover(const ContextHandover&) = delete;
    ContextHandover& operator=(const ContextHandover&) = delete;
    /// Takes the context back, and lets go of the second one.
    ~ContextHandover();

    /// Whether the work is still running, and the context still lent.
    bool IsLent() const { return _thread.joinable() && !_isDone; }
    /// While the context is lent, makes current here a second context that shares its objects, for work that only
    /// stores them: textures and buffers, not framebuffers, which contexts do not share. Answers whether it could.
    /// `Take` makes the lent one current here again, and the second context goes with this object.
    bool ShareHere();
    /// Waits for the work, makes the context current here again, and rethrows what the work threw. Later calls do
    /// nothing.
    void Take();

private:
    void* _window = nullptr;
    void* _context = nullptr;
    /// EGL's display and the lent context, and the context that shares its objects, made meanwhile on a thread of its
    /// own.
    void* _display = nullptr;
    void* _lent = nullptr;
    void* _sharing = nullptr;
    bool _isSharing = false;
    /// Counted down once the work's thread has made the lent context current, or failed to.
    std::latch _isLentCurrent{1};
    std::atomic<bool> _isDone = false;
    std::thread _thread;
    std::thread _making;
    std::exception_ptr _failure;
};

}  // namespace tarnwick
