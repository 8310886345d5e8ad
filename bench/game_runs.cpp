#include "game_runs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/game.h"
#include "driver/crime_scene_player.h"
#include "driver/forensic_play.h"
#include "driver/game_driver.h"
#include "engine/render/gl_object.h"
#include "engine/render/renderer.h"
#include "frame/contexts/common_startup.h"
#include "measure.h"
#include "support/engine_test.h"

namespace tarnwick::game_runs {
namespace {

constexpr int kTrips = 50;
constexpr int kEarlyTrips = 5;

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Times every frame in processor time, from its input to its clean-up, with the drawing finished.
class FrameWatch : public Tracked {
public:
    FrameWatch() {
        Engine::On(FramePhase::Input).Add(this, [this] { _start = std::clock(); });
        Engine::On(FramePhase::Cleanup).Add(this, [this] {
            glFinish();
            _worst = std::max(_worst, std::clock() - _start);
        });
    }

    double WorstSeconds() const { return static_cast<double>(_worst) / CLOCKS_PER_SEC; }

private:
    std::clock_t _start = 0;
    std::clock_t _worst = 0;
};

/// Each frame is drawn, whether or not it has changed.
double MeasureDrawnFrame(GameDriver& game) {
    return measure::Measure(measure::kFramesPerRound, [&] {
        Engine::Get<Renderer>().Invalidate();
        game.Step();
        glFinish();
    });
}

void TapIfThere(GameDriver& game, const std::string& name, double seconds) {
    if (const auto point = game.TryAim(name, seconds)) {
        game.TapAt(*point);
    }
}

void SkipDialogs(GameDriver& game, double seconds) {
    while (const auto skip = game.TryAim("Dialog/Skip", seconds)) {
        game.TapAt(*skip);
    }
}

void ReachMap(GameDriver& game) {
    game.Tap("LandingMenu/**/Play");
    game.Aim("Nodes/**/Unlocked");
}

/// From the map to the first crime scene of the first case, through whatever the case shows first, until taps count.
void EnterCrimeScene(GameDriver& game) {
    game.Tap("Nodes/regatta_cup/**/Unlocked");
    game.Tap("CaseInfo/**/Play");
    // The opening dialog comes once the case's scene has loaded.
    SkipDialogs(game, 3);
    ClearDesk(game);
    game.Tap("SceneCard");
    game.Tap("SceneCard/**/Play");
    game.Tap("PreGame/Go/Play");
    game.Tap("ReadyPrompt/**/Start");
    game.WaitGone("ReadyPrompt");
}

/// From the map into the third case's spot-the-difference room, until taps count.
void EnterSpotTheDifference(GameDriver& game) {
    JumpToCase(game, "lighthouse");
    OpenCrimeScene("keepers_cottage");
    game.Tap("SceneCard@4");
    game.Tap("SceneCard/Photo/Selected/Play");
    game.Tap("PreGame/Go/Play");
    game.Tap("ReadyPrompt/**/Start");
    game.WaitGone("ReadyPrompt");
}

/// Plays the crime scene to its end, and goes back through the case to the map.
void LeaveCrimeScene(GameDriver& game) {
    FindAllHiddenObjects(game);
    game.WaitFor("Results/Rewards");
    game.WaitGone("Results/Skip");
    TapIfThere(game, "Popups/Shown/**/Buttons/*", 2);
    TapIfThere(game, "Popups/Shown/**/Buttons/*", 2);
    game.Tap("Results/Continue");
    SkipDialogs(game, 3);
    ClearDesk(game);
    game.Tap("Bar/Map");
    game.Tap("Popups/Shown/**/text=OK");
    game.Aim("Nodes/**/Unlocked");
}

/// Has every picture on the screen decoded and drawn, as a window would, without the cost of drawing each frame.
void DrawOnce() {
    Engine::Get<Renderer>().Screenshot();
}

void Print(const std::string& name, double value) {
    fmt::print("{} {}\n", name, value);
}

void EmptyWindow(const WindowOptions& window) {
    Window shown(window);
    glClear(GL_COLOR_BUFFER_BIT);
    shown.ShowFrame();
    glFinish();
    Print("seconds", ProcessorSeconds());
    Print("resident", ResidentBytes());
}

void Startup() {
    const TemporaryFolder data;
    GameDriver game({.DataFolder = data.Path()});
    game.WaitUntil([] { return Engine::Get<CommonStartup>().CommonStartupIsCompleted(); }, "common start-up");
    Print("seconds", ProcessorSeconds());
}

void CrimeScene(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game({.DataFolder = data.Path(),
                     .ScreenSize = {static_cast<float>(window.width), static_cast<float>(window.height)},
                     .Start = [&] {
                         Engine::Get<Renderer>().OpenWindow(window);
                         StartGame();
                     }});
    ReachMap(game);
    const FrameWatch watch;
    EnterCrimeScene(game);
    Print("frame", MeasureDrawnFrame(game));
    Print("resident", ResidentBytes());
    LeaveCrimeScene(game);
    Print("worst_frame", watch.WorstSeconds());
}

void SpotTheDifference(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game({.DataFolder = data.Path(),
                     .ScreenSize = {static_cast<float>(window.width), static_cast<float>(window.height)},
                     .Start = [&] {
                         Engine::Get<Renderer>().OpenWindow(window);
                         StartGame();
                     }});
    ReachMap(game);
    EnterSpotTheDifference(game);
    Print("frame", MeasureDrawnFrame(game));
}

void Trips() {
    const TemporaryFolder data;
    GameDriver game({.DataFolder = data.Path()});
    ReachMap(game);
    for (int trip = 1; trip <= kTrips; ++trip) {
        EnterCrimeScene(game);
        DrawOnce();
        LeaveCrimeScene(game);
        DrawOnce();
        if (trip == kEarlyTrips || trip == kTrips) {
            Print(fmt::format("resident_after_{}", trip), ResidentBytes());
        }
    }
}

}  // namespace

Figures Run(const std::string& name) {
    const std::string command =
        fmt::format("'{}' --run {}", std::filesystem::canonical("/proc/self/exe").string(), name);
    FILE* output = popen(command.c_str(), "r");
    if (output == nullptr) {
        throw std::runtime_error("Cannot start " + command);
    }
    Figures figures;
    std::array<char, 64> figure{};
    double value = 0;
    while (std::fscanf(output, "%63s %lf", figure.data(), &value) == 2) {
        figures[figure.data()] = value;
    }
    if (pclose(output) != 0) {
        throw std::runtime_error("The run " + name + " failed");
    }
    return figures;
}

int RunHere(const std::string& name, const WindowOptions& window) {
    if (name == "empty_window") {
        EmptyWindow(window);
    } else if (name == "startup") {
        Startup();
    } else if (name == "crime_scene") {
        CrimeScene(window);
    } else if (name == "spot_difference") {
        SpotTheDifference(window);
    } else if (name == "trips") {
        Trips();
    } else {
        throw std::invalid_argument("No run is called " + name);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

}  // namespace tarnwick::game_runs
