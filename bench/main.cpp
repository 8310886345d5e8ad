// Prints what the engine and the game cost as "name ratio" lines, each against bare SDL and OpenGL ES, an empty
// window or the game itself, in the same run (docs/testing.md lists them).
// Frames are measured in processor time of the whole process, so that other work on the machine matters little.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

#include "bare_loop.h"
#include "engine/platform/main_loop.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "game_runs.h"
#include "load.h"
#include "measure.h"

namespace tarnwick {
namespace {

using measure::kFramesPerRound;
using measure::kRounds;
using measure::Measure;

constexpr int kIdleFrameRate = 30;
constexpr int kStartupRuns = 3;

/// A window on a display is measured at this size, where showing each frame costs most.
constexpr game_runs::Place kLargeWindow{.onDisplay = true, .width = 2560, .height = 1600};

WindowOptions BenchWindow(int width = load::kWidth, int height = load::kHeight) {
    return {.title = "Tarnwick benchmark", .width = width, .height = height};
}

/// Includes the rasterising that the frame leaves to the driver's threads.
double MeasureFrame(const std::function<void()>& frame) {
    return Measure(kFramesPerRound, [&] {
        frame();
        glFinish();
    });
}

/// Moves one sprite of the load.
class Wanderer : public Component {
public:
    int number = 0;

protected:
    void OnUpdate() override {
        const Rect area = load::SpriteArea(number, static_cast<int>(Engine::Time().frameCount));
        GetTransform().SetOffsets(area.min, area.max);
    }
};

/// Builds the load as scene objects and returns what moves them.
std::vector<Ref<Wanderer>> BuildScene() {
    const auto spriteOf = [](Pixels pixels) {
        return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels), Texture::Access::DrawOnly));
    };
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Image>()->SetSprite(spriteOf(load::Background()));

    const std::shared_ptr<Sprite> sprite = spriteOf(load::SpritePicture());
    std::vector<Ref<Wanderer>> wanderers;
    for (int number = 0; number < load::kSpriteCount; ++number) {
        const Ref<SceneObject> object = SceneObject::Create("Sprite", canvas);
        object->transform = {.anchorMin = {}, .anchorMax = {}};
        object->AddComponent<Image>()->SetSprite(sprite);
        wanderers.emplace_back(object->AddComponent<Wanderer>())->number = number;
    }
    return wanderers;
}

double BareFrame(const WindowOptions& window = BenchWindow()) {
    BareLoop loop(window);
    return MeasureFrame([&] { loop.RunFrame(); });
}

double EngineFrame() {
    Engine engine({});
    MainLoop loop(engine, BenchWindow());
    BuildScene();
    return MeasureFrame([&] { loop.RunFrame(); });
}

double LogicFrame() {
    Engine engine({.screenSize = load::kScreenSize});
    BuildScene();
    DrawList list;
    return Measure(kFramesPerRound, [&] {
        engine.Step(1.0F / kIdleFrameRate);
        list.Reset(load::kWidth, load::kHeight);
        Engine::Get<Stage>().DrawScreen(list);
    });
}

double IdleFrame() {
    Engine engine({});
    Engine::Time().targetFrameRate = kIdleFrameRate;
    MainLoop loop(engine, BenchWindow());
    const std::vector<Ref<Wanderer>> wanderers = BuildScene();
    loop.RunFrame();
    for (const Ref<Wanderer>& wanderer : wanderers) {
        wanderer->SetEnabled(false);
    }
    // The frames that ready a drawing program each, as the splash's do, are set-up and not a still screen's.
    while (!Engine::Get<Renderer>().HasPreparedPrograms()) {
        loop.RunFrame();
    }
    return Measure(kFramesPerRound, [&] {
        loop.Wait();
        loop.RunFrame();
    });
}

/// Where a process of the start-up measurement tells when it has shown its first picture.
int shownPipe = -1;

/// Ends a process of the start-up measurement once its first picture is shown. Tearing down what the process built
/// is no part of its start, and it might cost the two starts unequally.
[[noreturn]] void Shown() {
    glFinish();
    const std::chrono::steady_clock::rep now = std::chrono::steady_clock::now().time_since_epoch().count();
    const bool told = write(shownPipe, &now, sizeof now) == sizeof now;
    std::_Exit(told ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// The real seconds that a new process needs to show its first picture, for each of two starts, in the pair whose
/// ratio is the median of many. The two starts of a pair follow each other, so that the machine's drift from moment
/// to moment falls on both alike; starts vary too much for the best of each to be set against each other. This
/// process must not have loaded OpenGL yet.
std::pair<double, double> MeasureStarts(void (*first)(), void (*second)()) {
    using Clock = std::chrono::steady_clock;
    constexpr int kPairs = 3 * kRounds;
    const auto time = [](void (*start)()) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) {
            throw std::runtime_error("The start-up measurement has no pipe");
        }
        const Clock::time_point began = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            shownPipe = ends[1];
            start();
            std::_Exit(EXIT_FAILURE);  // A start that returns has shown nothing.
        }
        close(ends[1]);
        Clock::rep shown = 0;
        const bool told = read(ends[0], &shown, sizeof shown) == sizeof shown;
        close(ends[0]);
        if (int status = 0; child < 0 || waitpid(child, &status, 0) != child || status != 0 || !told) {
            throw std::runtime_error("A process of the start-up measurement failed");
        }
        return std::chrono::duration<double>(Clock::time_point(Clock::duration(shown)) - began).count();
    };
    std::vector<std::pair<double, double>> pairs;
    for (int pair = 0; pair < kPairs; ++pair) {
        const double firstSeconds = time(first);
        pairs.emplace_back(firstSeconds, time(second));
    }
    const auto middle = pairs.begin() + kPairs / 2;
    std::ranges::nth_element(pairs, middle, {}, [](const auto& pair) { return pair.first / pair.second; });
    return *middle;
}

[[noreturn]] void ShowEmptyWindow() {
    Window window(BenchWindow());
    glClear(GL_COLOR_BUFFER_BIT);
    window.ShowFrame();
    Shown();
}

[[noreturn]] void ShowFirstFrame() {
    Engine engine({});
    MainLoop loop(engine, BenchWindow());
    BuildScene();
    loop.RunFrame();
    Shown();
}

/// The least of a figure over several runs of the game.
double Least(const std::string& run, const std::string& figure, int runs) {
    double least = std::numeric_limits<double>::max();
    for (int round = 0; round < runs; ++round) {
        least = std::min(least, game_runs::Run(run).at(figure));
    }
    return least;
}

void Report(std::string_view name, double seconds, double bareSeconds) {
    fmt::print("{} {:.4f}\n", name, seconds / bareSeconds);
    fmt::print(stderr, "  {:.3f} ms against {:.3f} ms\n", seconds * 1000, bareSeconds * 1000);
    std::fflush(stdout);
}

/// Processor seconds for each second, as a share of one core.
void ReportShare(std::string_view name, double share) {
    fmt::print("{} {:.4f}\n", name, share);
    std::fflush(stdout);
}

/// The worst frame, and the landing menu and the map left alone, in a real window on the display: showing a frame
/// there costs far more than offscreen.
void MeasureOnDisplay() {
    const game_runs::Place window{.onDisplay = true};
    const double bareFrame = game_runs::Run("bare_frame", window).at("seconds");
    Report("worst_frame_window", game_runs::Run("crime_scene", window).at("worst_frame"), bareFrame);
    for (const char* run : {"landing_idle", "map_idle_first_case", "map_idle"}) {
        ReportShare(fmt::format("{}_window", run), game_runs::Run(run, kLargeWindow).at("seconds_per_second"));
    }
}

/// `--size WIDTHxHEIGHT`, as `game_runs::Run` gives it.
WindowOptions WindowOf(std::string_view size) {
    int width = 0;
    int height = 0;
    if (std::sscanf(std::string(size).c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        throw std::invalid_argument("A run's size is WIDTHxHEIGHT, not " + std::string(size));
    }
    return BenchWindow(width, height);
}

void ReportMemory(std::string_view name, double bytes, double bareBytes) {
    constexpr double kMebibyte = 1 << 20;
    fmt::print("{} {:.4f}\n", name, bytes / bareBytes);
    fmt::print(stderr, "  {:.1f} MiB against {:.1f} MiB\n", bytes / kMebibyte, bareBytes / kMebibyte);
    std::fflush(stdout);
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) try {
    using namespace tarnwick;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 4 && arguments[0] == "--run" && arguments[2] == "--size") {
        const WindowOptions window = WindowOf(arguments[3]);
        if (arguments[1] == "bare_frame") {
            fmt::print("seconds {}\n", BareFrame(window));
            return EXIT_SUCCESS;
        }
        return game_runs::RunHere(std::string(arguments[1]), window);
    }
    const bool onDisplay = arguments.size() == 1 && arguments[0] == "--on-display";
    if (!arguments.empty() && !onDisplay) {
        fmt::print(stderr, "Usage: tarnwick-bench [--on-display]\n");
        return EXIT_FAILURE;
    }
    const auto [firstFrame, emptyWindow] = MeasureStarts(ShowFirstFrame, ShowEmptyWindow);
    Report("first_frame", firstFrame, emptyWindow);
    // By turns, for the same reason as the starts.
    double bareFrame = std::numeric_limits<double>::max();
    double engineFrame = std::numeric_limits<double>::max();
    for (int turn = 0; turn < 2; ++turn) {
        bareFrame = std::min(bareFrame, BareFrame());
        engineFrame = std::min(engineFrame, EngineFrame());
    }
    Report("frame", engineFrame, bareFrame);
    Report("logic", LogicFrame(), bareFrame);
    Report("idle", IdleFrame(), bareFrame);

    const double emptyWindowSeconds = Least("empty_window", "seconds", kRounds);
    Report("startup", Least("startup", "seconds", kStartupRuns), emptyWindowSeconds);
    const game_runs::Figures scene = game_runs::Run("crime_scene");
    Report("crime_scene_frame", scene.at("frame"), bareFrame);
    Report("worst_frame", scene.at("worst_frame"), bareFrame);
    Report("worst_frame_cold", game_runs::Run("crime_scene", {.coldCaches = true}).at("worst_frame"), bareFrame);
    Report("spot_difference_frame", game_runs::Run("spot_difference").at("frame"), bareFrame);
    Report("tiles_swap_frame", game_runs::Run("tiles_swap").at("frame"), bareFrame);
    // Processor time for each second of play, against the bare loop's for a second at the same frame rate.
    const double bareSecond = bareFrame * kIdleFrameRate;
    for (const char* run :
         {"crime_scene_play", "landing_idle", "map_idle_first_case", "map_idle", "map_pan", "dialog"}) {
        Report(run, game_runs::Run(run).at("seconds_per_second"), bareSecond);
    }
    ReportMemory("memory", scene.at("resident"), Least("empty_window", "resident", kRounds));
    const game_runs::Figures trips = game_runs::Run("trips");
    ReportMemory("memory_growth", trips.at("resident_after_50"), trips.at("resident_after_5"));
    if (onDisplay) {
        MeasureOnDisplay();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tarnwick-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
