/*
 * Drives the engine by hand: input goes in as finger, wheel or key events, and frames pass only
 * through Step. The waits and gestures lead to Step, where a pause, a quit or a logged problem
 * ends in a DriveError. A name becomes a touch through TryAim, which asks an AimWatch before each
 * frame for a point on a settled object; TapAt and Drag then use it. That point describes the
 * frame it was found in, so use it before stepping on. Finish or Quit closes a run.
 */
#include "driver/game_driver.h"

#include <fmt/ranges.h>

#include "driver/object_query.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/render/pixels.h"
#include "engine/render/renderer.h"

namespace tarnwick {
namespace {

constexpr Input::DeviceFinger kFirstFinger = 0;
constexpr Input::DeviceFinger kSecondFinger = 1;

// Rounds because kFrame is a float slightly above 1/30: 0.3 / kFrame comes to about 8.9999995,
// which a plain cast would cut to 8 frames instead of 9.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / GameDriver::kFrame));
}

void SkipCalendar(double seconds) {
    Engine::Get<Clock>().Skip(std::chrono::milliseconds(std::llround(seconds * 1000)));
}

/// Whole words only, so that "5" is not found in "150".
bool ContainsWords(std::string line, const std::string& words) {
    std::ranges::replace(line, '\n', ' ');
    const auto isInWord = [&](std::size_t at) {
        return at < line.size() && std::isalnum(static_cast<unsigned char>(line[at]));
    };
    // A position lies inside a word only if letters or digits stand on both sides of it. In "150
    // 5", the "5" at 1 is turned down because of the '1' before it, and the search goes on to the
    // one at 4.
    const auto isBoundary = [&](std::size_t at) { return at == 0 || !isInWord(at - 1) || !isInWord(at); };
    for (std::size_t at = line.find(words); at != std::string::npos; at = line.find(words, at + 1)) {
        if (isBoundary(at) && isBoundary(at + words.size())) {
            // An empty text is found at 0 of whatever line, so it matches only a line that is
            // empty too.
            return !words.empty() || line.empty();
        }
    }
    return false;
}

/// Watches, frame by frame, for an object of some name to be ready for a finger.
class AimWatch {
public:
    explicit AimWatch(std::string name) : _name(std::move(name)) {}

    std::optional<Vec2> Look() {
        for (const Ref<SceneObject>& object : FindObjects(_name)) {
            if (const std::optional<Vec2> point = ReachOf(object).Point) {
                // The first object within reach decides: until it has settled the answer is empty,
                // even if a later match is already at rest.
                return _rest.HasSettled(object) ? point : std::nullopt;
            }
        }
        _rest.Forget();
        return std::nullopt;
    }

private:
    std::string _name;
    RestWatch _rest;
};

}  // namespace

// _logs is declared before _engine, so it already exists while the engine is built. The clock is
// set before Start runs, so that the game begins at the chosen time.
GameDriver::GameDriver(const DriverOptions& options)
    : Shard(options.Shard),
      _engine({.dataFolder = options.DataFolder,
               .assetsFolder = BuildFolder() / "assets",
               .screenSize = options.ScreenSize,
               .seed = options.Seed}) {
    if (options.StartTime) {
        Engine::Get<Clock>().Set(*options.StartTime);
    }
    options.Start();
}

std::filesystem::path GameDriver::BuildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

void GameDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (_isPaused) {
            throw DriveError("the game is paused");
        }
        // Checked before the frame, so the frame in which the game asks to quit still completes
        // and the next one throws.
        if (Engine::IsQuitRequested() && !IgnoresQuit) {
            throw DriveError(fmt::format("the game has quit with code {}", Engine::ExitCode()));
        }
        _engine.Step(kFrame);
        _logs.CheckProblems();
    }
}

void GameDriver::Wait(double seconds) {
    if (_isPaused) {
        SkipCalendar(seconds);
    } else {
        Step(FramesIn(seconds));
    }
}

bool GameDriver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and again after the last: 1 second allows 30
    // steps and 31 checks, and a condition that already holds costs no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, const std::string& what) {
    if (!RunUntil(condition, Timeout)) {
        TimeOut("still waiting for " + what);
    }
}

Ref<SceneObject> GameDriver::WaitFor(const std::string& name) {
    if (!RunUntil([&] { return !FindObjects(name).empty(); }, Timeout)) {
        TimeOut("no active object is called " + name);
    }
    return FindObjects(name).front();
}

void GameDriver::WaitGone(const std::string& name) {
    if (!RunUntil([&] { return FindObjects(name).empty(); }, Timeout)) {
        TimeOut(FindObjects(name).front()->Path() + " is still there");
    }
}

void GameDriver::ExpectText(const std::string& name, const std::string& text) {
    WaitFor(name);
    std::vector<std::string> shown;
    const auto isShown = [&] {
        shown.clear();
        for (const Ref<SceneObject>& object : FindObjects(name)) {
            std::ranges::copy(TextsOf(*object), std::back_inserter(shown));
        }
        return std::ranges::any_of(shown, [&](const std::string& line) { return ContainsWords(line, text); });
    };
    if (!RunUntil(isShown, Timeout)) {
        TimeOut(fmt::format("{} shows {}", name, shown));
    }
}

Vec2 GameDriver::Aim(const std::string& name) {
    if (const std::optional<Vec2> point = TryAim(name, Timeout)) {
        return *point;
    }
    std::vector<std::string> obstacles;
    for (const Ref<SceneObject>& object : FindObjects(name)) {
        const Reach reach = ReachOf(object);
        obstacles.push_back(
            fmt::format("{} cannot be pressed: {}", object->Path(), reach.Point ? "it moves" : reach.Obstacle));
    }
    TimeOut(obstacles.empty() ? "no active object is called " + name : fmt::to_string(fmt::join(obstacles, "\n  ")));
}

std::optional<Vec2> GameDriver::TryAim(const std::string& name, double seconds, const std::function<bool()>& abandon) {
    AimWatch watch(name);
    std::optional<Vec2> point;
    // When abandon ends the wait, point is still empty, since a filled one would have ended it a
    // check earlier.
    RunUntil([&] { return (abandon && abandon()) || (point = watch.Look()); }, seconds);
    return point;
}

void GameDriver::TapAt(Vec2 point, double holdSeconds) {
    Drag(point, point, 0, holdSeconds);
}

void GameDriver::Drag(Vec2 from, Vec2 to, double seconds, double restSeconds) {
    Input& input = Engine::Get<Input>();
    input.FingerDown(kFirstFinger, from);
    // The press gets its own frame, so the game can see it before the finger moves or lifts. A
    // plain tap takes 2 frames, a default drag 1 + 9 + 1 = 11.
    Step();
    if (from != to) {
        Glide(seconds, [&](float progress) { input.FingerMove(kFirstFinger, Lerp(from, to, progress)); });
    }
    Wait(restSeconds);
    input.FingerUp(kFirstFinger, to);
    Step();
}

void GameDriver::Pinch(Vec2 center, float fromDistance, float toDistance, double seconds) {
    const auto feed = [&](void (Input::*event)(Input::DeviceFinger, Vec2), float distance) {
        std::invoke(event, Engine::Get<Input>(), kFirstFinger, center - Vec2{distance / 2, 0});
        std::invoke(event, Engine::Get<Input>(), kSecondFinger, center + Vec2{distance / 2, 0});
    };
    feed(&Input::FingerDown, fromDistance);
    Step();
    Glide(seconds, [&](float progress) { feed(&Input::FingerMove, Lerp(fromDistance, toDistance, progress)); });
    feed(&Input::FingerUp, toDistance);
    Step();
}

void GameDriver::Wheel(Vec2 point, int notches) {
    Input& input = Engine::Get<Input>();
    input.FingerMove(Input::kMouse, point);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        input.TurnWheel({0, notches > 0 ? 1.0F : -1.0F});
        Step();
    }
}

void GameDriver::Back() {
    Engine::Get<Input>().PressKey(Key::Escape);
    Step();
}

void GameDriver::Type(const std::string& text) {
    Engine::Get<Input>().TypeText(text);
    Step();
}

void GameDriver::SetPaused(bool paused) {
    _isPaused = paused;
    _engine.SetFocused(!paused);
    _engine.SetPaused(paused);
    // Step cannot run while paused, so whatever the change logged is checked here.
    _logs.CheckProblems();
}

void GameDriver::SkipTime(double seconds) {
    SkipCalendar(seconds);
    if (!_isPaused) {
        Step(FramesIn(1) + 1);
    }
}

void GameDriver::Quit() {
    _engine.Quit();
    _logs.CheckProblems();
    _logs.CheckExpectations();
}

void GameDriver::Finish() {
    // Step would throw if paused, or after a quit unless IgnoresQuit is set, so both cases go
    // straight to the log checks.
    if (!_isPaused && !Engine::IsQuitRequested()) {
        Step();
    }
    _logs.CheckProblems();
    _logs.CheckExpectations();
}

void GameDriver::Screenshot(const std::filesystem::path& file) const {
    // A bare file name has an empty parent path; making it absolute first gives it a folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Files::Write(file, Engine::Get<Renderer>().Screenshot().EncodePng());
}

void GameDriver::Glide(double seconds, const std::function<void(float)>& move) {
    // At least one frame, so that 0 seconds still reaches progress 1. Progress starts at 1 /
    // frames, since the press has already placed the fingers at the start.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        move(static_cast<float>(frame) / static_cast<float>(frames));
        Step();
    }
}

void GameDriver::TimeOut(const std::string& reason) const {
    throw DriveError(fmt::format("after {:g} seconds, {}", Timeout, reason));
}

}  // namespace tarnwick
