#pragma once

#include <chrono>

#include "engine/engine.h"
#include "engine/platform/window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace tarnwick {

/// Runs an engine in a real window on the real clock, at the frame rate that the game asks for.
class MainLoop {
public:
    /// Opens the window and tells the engine its size. Throws when there is no display or no OpenGL.
    MainLoop(Engine& engine, const WindowOptions& options);

    /// Runs until the window is closed or the game asks to quit, then raises quit. Returns the exit code.
    int Run();
    /// Takes in the events so far and steps the engine, unless it is paused.
    void RunFrame();
    /// Sleeps until the next frame is due or, while paused, until something happens.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetPaused(bool paused);
    void MeasureScreen();

    Engine& _engine;
    Window& _window;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
    bool _isPaused = false;
};

}  // namespace tarnwick
