/*
 * Feeds SDL's events to the engine and steps it on the steady clock. Run alternates RunFrame and
 * Wait until quit is requested. A frame first empties SDL's queue through Handle, which passes
 * keys, text, mouse and fingers to Input and window changes to the window, the renderer and the
 * engine; then it steps the engine unless paused. Pointer positions are flipped from SDL's
 * top-left origin with the display size that MeasureScreen last stored, so that size must follow
 * each resize.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <optional>
#include <thread>

#include "engine/platform/input.h"
#include "engine/render/renderer.h"

namespace tarnwick {
namespace {

// Several SDL codes may share one key, as Escape and the back button do. A code without a
// counterpart gives none, which HandleKey drops.
std::optional<Key> KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_l: return Key::L;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        case SDLK_y: return Key::Y;
        case SDLK_z: return Key::Z;
        default: break;
    }
    // Both enumerations list F1 to F12 without gaps, so the distance from F1 carries over: SDLK_F5
    // is 4 past SDLK_F1 and becomes Key::F1 + 4, which is Key::F5. Inserting a value between F1
    // and F12 in Key would shift the result.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    }
    return std::nullopt;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    if (!key) {
        return;
    }
    // Holding Escape must not back out of one screen after another; holding an editing key repeats it.
    const bool repeats = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    if (event.repeat != 0 && !repeats) {
        return;
    }
    // Ctrl is read from the event's own modifiers, so it is the state at the press even when the
    // event is handled later.
    Engine::Get<Input>().PressKey(*key, (event.keysym.mod & KMOD_CTRL) != 0);
}

}  // namespace

MainLoop::MainLoop(Engine& engine, const WindowOptions& options)
    : _engine(engine), _window(Engine::Get<Renderer>().OpenWindow(options)) {
    // A finger would otherwise arrive twice, the second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of only giving
    // the window focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    MeasureScreen();
}

int MainLoop::Run() {
    // Quit is tested between a frame and its wait, so a request made during a frame ends the loop
    // without another sleep.
    for (RunFrame(); !Engine::IsQuitRequested(); RunFrame()) {
        Wait();
    }
    _engine.Quit();
    return Engine::ExitCode();
}

void MainLoop::RunFrame() {
    // Events come before the step, so a restored window already runs again in this frame and a
    // minimised one does not step.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    if (!_isPaused) {
        const Clock::time_point now = Clock::now();
        // The exchange stores this frame's time and yields the previous one, so a step is given
        // the seconds since the step before it, or since construction for the first.
        _engine.Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    }
}

void MainLoop::Wait() {
    if (_isPaused) {
        // Given null, SDL leaves the event in its queue, where the next RunFrame finds it.
        SDL_WaitEvent(nullptr);
    } else if (const int rate = Engine::Time().targetFrameRate; rate > 0) {
        // A late frame is not made up for by hurrying the following ones.
        _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Engine::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_MOUSEWHEEL: Engine::Get<Input>().TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Engine::Get<Input>().TypeText(event.text.text); break;
        default: break;
    }
}

void MainLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _window.Resized();
            MeasureScreen();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        // Another display may have another pixel density, so moving the window measures again even
        // at the same size.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
        case SDL_WINDOWEVENT_EXPOSED: Engine::Get<Renderer>().Invalidate(); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _engine.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _engine.SetFocused(false); break;
        default: break;
    }
}

void MainLoop::HandleMouse(const SDL_Event& event) {
    const auto toPixels = [this](int x, int y) {
        // SDL gives whole points from the top left. Half a point is added to aim at the middle: at
        // 2 pixels per point in a window 1080 pixels high, y = 0 becomes 1 pixel from the top, or
        // 1079 from the bottom.
        const Vec2 middleOfPoint{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
        const Vec2 fromTop = middleOfPoint * _window.PixelsPerPoint();
        return Vec2{fromTop.x, Engine::Display().size.y - fromTop.y};
    };
    Input& input = Engine::Get<Input>();
    if (event.type == SDL_MOUSEMOTION) {
        input.FingerMove(Input::kMouse, toPixels(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // Only the left button acts as a finger; the others end here without effect.
        const auto report = event.type == SDL_MOUSEBUTTONDOWN ? &Input::FingerDown : &Input::FingerUp;
        (input.*report)(Input::kMouse, toPixels(event.button.x, event.button.y));
    }
}

void MainLoop::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but they move the mouse and are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    Input& input = Engine::Get<Input>();
    // SDL gives finger positions as fractions of the window from its top left. On a height of 1000
    // pixels, y = 0.25 becomes 0.75 * 1000 = 750 from the bottom.
    const Vec2 position = Vec2{finger.x, 1 - finger.y} * Engine::Display().size;
    switch (event.type) {
        case SDL_FINGERDOWN: input.FingerDown(finger.fingerId, position); break;
        case SDL_FINGERUP: input.FingerUp(finger.fingerId, position); break;
        default: input.FingerMove(finger.fingerId, position); break;
    }
}

void MainLoop::SetPaused(bool paused) {
    _isPaused = paused;
    if (paused) {
        // A release that happens while the window is minimised may not be reported, so held
        // touches are ended now.
        Engine::Get<Input>().CancelFingers();
    }
    Engine::Get<Renderer>().Invalidate();
    _engine.SetPaused(paused);
}

void MainLoop::MeasureScreen() {
    Screen& screen = Engine::Display();
    screen.size = _window.Size();
    // An unknown density, given as 0 or less, keeps the value the screen already has.
    if (const float dpi = _window.Dpi(); dpi > 0) {
        screen.dpi = dpi;
    }
    if (!Window::HasTouchScreen()) {
        // The game asks for pinches on screens of up to ten inches, which a mouse cannot give.
        constexpr float kSmallestMouseScreenInches = 11;
        // Lowers the density until the diagonal measures at least 11 inches. A 1920 by 1080 window
        // has a diagonal of about 2203 pixels, so its density is capped near 200: 240 is lowered,
        // 96 stays.
        screen.dpi = std::min(screen.dpi, screen.size.Length() / kSmallestMouseScreenInches);
    }
}

}  // namespace tarnwick
