#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "driver/log_watch.h"
#include "driver/script.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

/// How a driven game starts.
/// Which of the restarts after new moves this run makes: those whose count, from 0, leaves `Index` when divided by
/// `Count`. `Count` runs of one script, each with its own `Index`, share them.
struct RestartShard {
    int Index = 0;
    int Count = 1;

    bool Takes(int restart) const { return restart % Count == Index; }
};

struct DriverOptions {
    std::filesystem::path DataFolder;
    Vec2 ScreenSize{1280, 720};
    std::uint32_t Seed = 1;
    std::optional<LocalTime> StartTime;
    RestartShard Shard;
    /// Runs in the new engine. A test may provide services first, or build a scene of its own instead.
    std::function<void()> Start = StartGame;
};

/// The real game without a window, on a manual clock, played through the real input path.
///
/// Whatever fails throws `DriveError`, and so does any frame that logs an unannounced warning or error. Positions
/// are screen pixels from the bottom left, and names are those of `FindObjects`.
class GameDriver {
public:
    static constexpr float kFrame = 1.0F / 30;

    explicit GameDriver(const DriverOptions& options);

    /// The folder that holds the running program's "bin" and "assets".
    static std::filesystem::path BuildFolder();

    void Step(int frames = 1);
    /// While paused, only the calendar moves.
    void Wait(double seconds);
    /// Steps until the condition holds; false if it does not within `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// The same within the time-out, or fails for want of `what`.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what);
    Ref<SceneObject> WaitFor(const std::string& name);
    void WaitGone(const std::string& name);
    /// Waits until a text on or under the object contains `text`.
    void ExpectText(const std::string& name, const std::string& text);

    /// Waits until the object is there, has come to rest and can be pressed, and answers where.
    Vec2 Aim(const std::string& name);
    /// The same, but gives up quietly after `seconds`, or as soon as `abandon` holds.
    std::optional<Vec2> TryAim(const std::string& name, double seconds, const std::function<bool()>& abandon = {});
    void Tap(const std::string& name) { TapAt(Aim(name)); }
    void TapAt(Vec2 point, double holdSeconds = 0);
    /// The finger rests for `restSeconds` before it lifts; without a rest, a list coasts on.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3, double restSeconds = 0);
    /// Two fingers, side by side, whose distance changes.
    void Pinch(Vec2 center, float fromDistance, float toDistance, double seconds = 0.3);
    /// One notch a frame; a positive count turns away from the player.
    void Wheel(Vec2 point, int notches);
    void Back();
    void Type(const std::string& text);

    void SetPaused(bool paused);
    /// Moves the calendar, and runs on until the game's seconds pulse has seen it.
    void SkipTime(double seconds);
    /// Ends the run as closing the window does, and checks that the expected log lines came.
    void Quit();
    /// Runs one more frame, unless the game is paused or has quit, and checks the log as `Quit` does.
    void Finish();

    void Screenshot(const std::filesystem::path& file) const;
    LogWatch& Logs() { return _logs; }

    /// In game seconds.
    double Timeout = 30;
    /// Otherwise a frame after the game has asked to quit is a failure.
    bool IgnoresQuit = false;
    /// Set by a command that wants the game restarted, and then to be run again.
    bool RepeatsAfterRestart = false;
    const RestartShard Shard;

private:
    /// Calls `move` once a frame with a progress that ends at 1.
    void Glide(double seconds, const std::function<void(float)>& move);
    [[noreturn]] void TimeOut(const std::string& reason) const;

    LogWatch _logs;
    Engine _engine;
    bool _isPaused = false;
};

}  // namespace tarnwick
