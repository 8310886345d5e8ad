#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

/// What a run is handed at its start.
struct EngineOptions {
    std::filesystem::path dataFolder;
    /// Holds "resources" and "streaming".
    std::filesystem::path assetsFolder;
    Vec2 screenSize{1280, 720};
    std::uint32_t seed = 1;
    /// No window, sound or keyring; time passes only by `Step`, and every run is the same.
    bool manual = true;
};

/// The steps of a frame, in order.
enum class FramePhase {
    Input,     ///< Raw input becomes this frame's touches and keys.
    UiEvents,  ///< Pointer events reach the controls.
    Loading,   ///< Finished background work, loads and requests are reported.
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    Audio,
    Render,
    PostRender,
    EndOfFrame,
    Cleanup,  ///< Destroyed objects are removed.
};

/// The time of the current frame, in seconds.
struct FrameTime {
    std::int64_t frameCount = 0;
    float delta = 0;  ///< Scaled, and capped so that a stall does not make everything jump.
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double realTime = 0;  ///< Since the start, stalls and pauses included.
    float scale = 1;
    int targetFrameRate = 60;

    /// The step that a motion changing `rate` times a second has reached. Steps fall halfway between the whole
    /// multiples of their length. Those of two rates with different powers of two in them, as 2 and 5 a second, then
    /// never fall at the same moment: each such motion changes the screen in a frame of its own, where together they
    /// might change so much of it that it is drawn whole. Rates alike, as 5 and 15 a second, still step together.
    std::int64_t StepAt(float rate) const { return static_cast<std::int64_t>(std::floor(time * rate + 0.5)); }
};

/// The surface that the game is drawn on. Its positions are pixels from the bottom left.
struct Screen {
    Vec2 size;
    float dpi = 96;
};

/// One run of the engine: its frames, and the single instance of each of its systems. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, `seconds` after the one before.
    void Step(float seconds);
    /// Tells the game that it was put away or brought back. No frames are stepped in between.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the game that it is ending, and runs one more frame so that it can finish.
    void Quit();

    /// Throws when no engine is running.
    static Engine& Current();
    static bool IsRunning();
    static const EngineOptions& Options() { return Current()._options; }
    static FrameTime& Time() { return Current()._time; }
    static Screen& Display() { return Current()._screen; }

    /// The run's one `T`, made on first use. State that would otherwise be static lives here and ends with the run.
    /// An interface is made by its `static std::shared_ptr<T> CreateDefault()`.
    template <class T>
    static T& Get() {
        if (T* known = Find<T>()) {
            return *known;
        }
        if constexpr (requires { T::CreateDefault(); }) {
            return Provide<T>(T::CreateDefault());
        } else {
            return Provide<T>(std::make_shared<T>());
        }
    }
    /// Null if there is none yet, or none any more: destructors use this.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindSystem(TypeId::Of<T>()));
    }
    /// Sets what `Get<T>()` answers from now on.
    template <class T>
    static T& Provide(std::shared_ptr<T> system) {
        T& provided = *system;
        Current()._systems.push_back({TypeId::Of<T>(), std::move(system)});
        return provided;
    }

    static Event<>& On(FramePhase phase) { return Current()._phases.at(static_cast<std::size_t>(phase)); }
    static Event<bool>& OnPause() { return Current()._paused; }
    static Event<bool>& OnFocus() { return Current()._focused; }
    static Event<>& OnQuit() { return Current()._quitting; }
    /// Raised after the scene is gone and before the systems go, which they do in the reverse order of their making.
    static Event<>& OnShutdown() { return Current()._shuttingDown; }

    /// Asks the main loop to end after this frame.
    static void RequestQuit(int exitCode = 0) { Current()._exitCode = exitCode; }
    static bool IsQuitRequested() { return Current()._exitCode.has_value(); }
    static int ExitCode() { return Current()._exitCode.value_or(0); }

private:
    struct System {
        TypeId type;
        std::shared_ptr<void> instance;
    };

    static void* FindSystem(TypeId type);
    /// Gives the system back the pages of the blocks freed in the heap, once they come to a few megabytes.
    void GiveBackFreedMemory();

    EngineOptions _options;
    FrameTime _time;
    Screen _screen;
    std::optional<int> _exitCode;
    bool _isPaused = false;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Cleanup) + 1> _phases;
    Event<bool> _paused;
    Event<bool> _focused;
    Event<> _quitting;
    Event<> _shuttingDown;
    std::vector<System> _systems;
    /// The least that the heap has held in freed blocks since it last gave them back, in bytes.
    std::size_t _leastFreedSinceGivenBack = SIZE_MAX;
};

}  // namespace tarnwick
