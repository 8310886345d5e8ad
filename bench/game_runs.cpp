#include "game_runs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "case/dialogs/overlay/dialog_text.h"
#include "driver/case_player.h"
#include "driver/commands/commands.h"
#include "driver/crime_scene_player.h"
#include "driver/forensic_play.h"
#include "driver/game_driver.h"
#include "driver/script_runner.h"
#include "driver/tiles_swap_play.h"
#include "engine/render/gl_object.h"
#include "engine/render/renderer.h"
#include "engine/text/text.h"
#include "frame/contexts/common_startup.h"
#include "load.h"
#include "measure.h"
#include "minigames/frame/pickups/pickup.h"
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

/// Times every frame in processor time, from its input to its clean-up, with the drawing finished, and tells on the
/// standard error stream of the longest frames and the pictures that each decoded, which are what most often makes
/// a frame long.
class FrameWatch : public Tracked {
public:
    FrameWatch() {
        Engine::On(FramePhase::Input).Add(this, [this] {
            _start = std::clock();
            _decoded.clear();
        });
        Engine::On(FramePhase::Cleanup).Add(this, [this] {
            glFinish();
            Keep({std::clock() - _start, Engine::Time().frameCount, std::move(_decoded)});
        });
        Engine::Get<Renderer>().WatchDecoding([this](const PictureDecoded& decoded) {
            _decoded += fmt::format(" {}@{}{}", decoded.texture.Name(), decoded.scale, decoded.ahead ? " ahead" : "");
        });
    }
    ~FrameWatch() override { Engine::Get<Renderer>().WatchDecoding(nullptr); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    double WorstSeconds() const { return _worst.empty() ? 0 : Seconds(_worst.front().spent); }

    void TellWorst() const {
        fmt::print(stderr, "  longest frames:\n");
        for (const Frame& frame : _worst) {
            fmt::print(stderr, "    frame {}: {:.1f} ms, decoded{}\n", frame.number, Seconds(frame.spent) * 1000,
                       frame.decoded.empty() ? " nothing" : frame.decoded);
        }
    }

private:
    static constexpr std::size_t kFramesTold = 6;

    struct Frame {
        std::clock_t spent = 0;
        std::int64_t number = 0;
        std::string decoded;
    };

    static double Seconds(std::clock_t spent) { return static_cast<double>(spent) / CLOCKS_PER_SEC; }

    void Keep(Frame frame) {
        const auto place = std::ranges::find_if(_worst, [&](const Frame& kept) { return kept.spent < frame.spent; });
        if (_worst.size() < kFramesTold || place != _worst.end()) {
            _worst.insert(place, std::move(frame));
        }
        if (_worst.size() > kFramesTold) {
            _worst.pop_back();
        }
    }

    std::clock_t _start = 0;
    std::string _decoded;
    /// The longest first.
    std::vector<Frame> _worst;
};

/// Each frame is drawn, whether or not it has changed.
double MeasureDrawnFrame(GameDriver& game) {
    return measure::Measure(measure::kFramesPerRound, [&] {
        Engine::Get<Renderer>().Invalidate();
        game.Step();
        glFinish();
    });
}

/// The processor seconds that the game spends on each second of what `play` does, at 30 frames a second. The
/// frames are shown as the player would see them: those that changed nothing are not drawn again. Each frame's
/// drawing is finished, as a real window's showing it would have it. The offscreen window shows a frame without
/// waiting for its drawing, and frames left unfinished there cost a tenth of what they cost in a real window.
double ProcessorSecondsPerSecond(const std::function<void()>& play) {
    const Tracked finisher;
    Engine::On(FramePhase::Cleanup).Add(&finisher, [] { glFinish(); });
    const std::int64_t firstFrame = Engine::Time().frameCount;
    const int firstShown = Engine::Get<Renderer>().FramesShown();
    const std::clock_t start = std::clock();
    play();
    glFinish();
    const std::clock_t spent = std::clock() - start;
    const auto frames = static_cast<double>(Engine::Time().frameCount - firstFrame);
    if (frames == 0) {
        throw std::logic_error("The measured play ran no frame");
    }
    fmt::print(stderr, "  {} of {} frames drawn\n", Engine::Get<Renderer>().FramesShown() - firstShown, frames);
    return static_cast<double>(spent) / CLOCKS_PER_SEC / (frames * GameDriver::kFrame);
}

/// Steps on until `frames` have passed since `firstFrame`.
void StepUntilFrame(GameDriver& game, std::int64_t firstFrame, int frames) {
    while (Engine::Time().frameCount - firstFrame < frames) {
        game.Step();
    }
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

/// The player has been through the tutorial already, so Play leads to the map.
void ReachMap(GameDriver& game) {
    game.Aim("LandingMenu/**/Play");
    CompleteTutorial(game);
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

/// Finds the next object of the tray, and closes the popup of a clue.
void FindNext(GameDriver& game) {
    if (FindHiddenObject(game)->IsClue()) {
        game.Tap("Popups/Shown/**/Buttons/*");
    }
}

/// Half a minute of the first crime scene as a player spends it: three finds in a row, whose flights fill the combo
/// bar, one of them the clue with its popup, a tap where nothing is, a hint and its find, and the timer running.
void PlayHalfMinute(GameDriver& game) {
    constexpr int kFrames = 30 * 30;
    constexpr int kQuickFinds = 3;
    const std::int64_t firstFrame = Engine::Time().frameCount;
    for (int find = 0; find < kQuickFinds; ++find) {
        FindNext(game);
        game.Wait(0.5);
    }
    game.Wait(3);
    MissHiddenObjects(game);
    game.Wait(3);
    game.Tap("Hints/Hint");
    game.Wait(3);
    FindNext(game);
    StepUntilFrame(game, firstFrame, kFrames);
}

/// Ten seconds of a screen left alone once it has come to rest, its ambient animation running.
void StandStill(GameDriver& game) {
    constexpr int kFrames = 10 * 30;
    game.Step(kFrames);
}

/// A drag from one side of the map to the other and back, each of which the map follows and then coasts on.
void PanMap(GameDriver& game) {
    const Vec2 size = Engine::Display().size;
    const Vec2 left{size.x * 0.1F, size.y * 0.5F};
    const Vec2 right{size.x * 0.9F, size.y * 0.5F};
    game.Drag(right, left, 1.5);
    game.Wait(1);
    game.Drag(left, right, 1.5);
    game.Wait(1);
}

/// Waits until the line on show has been typed out, so that its text stays the same from frame to frame.
void WaitForWholeLine(GameDriver& game, const Text& line) {
    constexpr int kStillFrames = 10;
    std::string last;
    int stillFrames = 0;
    game.WaitUntil(
        [&] {
            stillFrames = !last.empty() && line.GetText() == last ? stillFrames + 1 : 0;
            last = line.GetText();
            return stillFrames == kStillFrames;
        },
        "the line to be typed out");
}

/// From the map into the first case's opening dialog, once its first line has been typed out.
Ref<DialogTextView> OpenDialog(GameDriver& game) {
    game.Tap("Nodes/regatta_cup/**/Unlocked");
    game.Tap("CaseInfo/**/Play");
    const Ref<DialogTextView> view = game.WaitFor("Dialog")->GetComponentInChildren<DialogTextView>();
    if (!view) {
        throw std::logic_error("The dialog has no text");
    }
    game.Aim("Dialog/Speech/Next");
    WaitForWholeLine(game, *view->dialog);
    return view;
}

/// The next line of the dialog, from the tap that asks for it until its last letter shows.
void TypeOutLine(GameDriver& game, const Ref<DialogTextView>& view) {
    const std::string shown = view->dialog->GetText();
    const Tracked listener;
    bool typed = false;
    view->textFinishDisplay.AddOnce(&listener, [&] { typed = true; });
    game.Tap("Dialog/Speech/Next");
    game.WaitUntil([&] { return typed; }, "the next line to be typed out");
    if (view->dialog->GetText() == shown) {
        throw std::logic_error("The dialog showed no next line");
    }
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

/// The game on the data folder, each frame shown in a window of its own.
DriverOptions InWindow(const TemporaryFolder& data, const WindowOptions& window) {
    return {.DataFolder = data.Path(),
            .ScreenSize = {static_cast<float>(window.width), static_cast<float>(window.height)},
            .Start = [window] {
                Engine::Get<Renderer>().OpenWindow(window);
                StartGame();
            }};
}

void CrimeScene(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    const FrameWatch watch;
    EnterCrimeScene(game);
    Print("frame", MeasureDrawnFrame(game));
    Print("resident", ResidentBytes());
    LeaveCrimeScene(game);
    Print("worst_frame", watch.WorstSeconds());
    watch.TellWorst();
}

/// The lighthouse's tiles swap, reached by playing its case from the map, measured once its tiles take touches.
void TilesSwap(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    JumpToCase(game, "lighthouse");
    CasePlayer player(game, "lighthouse", CasePlayer::Accuses::TheCulprit);
    while (!CanSwapTiles()) {
        if (!player.AwaitMove() || CanSwapTiles()) {
            break;
        }
        player.MakeMove();
    }
    game.WaitUntil(CanSwapTiles, "the tiles swap to take touches");
    Print("frame", MeasureDrawnFrame(game));
}

void SpotTheDifference(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    EnterSpotTheDifference(game);
    Print("frame", MeasureDrawnFrame(game));
}

void CrimeScenePlay(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    EnterCrimeScene(game);
    Print("seconds_per_second", ProcessorSecondsPerSecond([&] { PlayHalfMinute(game); }));
}

void LandingIdle(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    game.Aim("LandingMenu/**/Play");
    game.Wait(1);
    Print("seconds_per_second", ProcessorSecondsPerSecond([&] { StandStill(game); }));
}

/// Saves into the data folder what a player has after the given cases, played by touches in processes of their own,
/// so that the map is measured as such a player finds it on coming back, with the solved nodes and their paths drawn.
void SolveCases(const TemporaryFolder& data, const std::vector<std::string>& cases) {
    std::string text = "wait-tappable LandingMenu/**/Play\ncomplete-tutorial\n";
    for (const std::string& id : cases) {
        text += "solve-case " + id + "\n";
    }
    std::istringstream script(text);
    if (!RunScript(ParseScript(script, "solved_cases"), AllCommands(), {.DataFolder = data.Path()},
                   GameDriver::BuildFolder() / "screenshots" / "solved_cases.failed.png")) {
        throw std::runtime_error("The cases before the map could not be played");
    }
}

/// The map left alone once `cases` are solved, from the landing menu, until `next` can be tapped.
void MapIdleAfter(const WindowOptions& window, const std::vector<std::string>& cases, const std::string& next) {
    const TemporaryFolder data;
    SolveCases(data, cases);
    GameDriver game(InWindow(data, window));
    game.Tap("LandingMenu/**/Play");
    game.Aim(next);
    game.Wait(1);
    Print("seconds_per_second", ProcessorSecondsPerSecond([&] { StandStill(game); }));
}

void MapPan(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    game.Wait(1);
    Print("seconds_per_second", ProcessorSecondsPerSecond([&] { PanMap(game); }));
}

void Dialog(const WindowOptions& window) {
    const TemporaryFolder data;
    GameDriver game(InWindow(data, window));
    ReachMap(game);
    const Ref<DialogTextView> view = OpenDialog(game);
    Print("seconds_per_second", ProcessorSecondsPerSecond([&] { TypeOutLine(game, view); }));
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

Figures Run(const std::string& name, const Place& place) {
    const TemporaryFolder caches;
    std::string environment;
    if (place.onDisplay) {
        environment += " SDL_VIDEODRIVER=x11";
    }
    if (place.coldCaches) {
        environment += fmt::format(" XDG_CACHE_HOME='{0}' MESA_SHADER_CACHE_DIR='{0}'", caches.Path().string());
    }
    const std::string command = fmt::format(
        "env{} '{}' --run {} --size {}x{}", environment, std::filesystem::canonical("/proc/self/exe").string(), name,
        place.width > 0 ? place.width : load::kWidth, place.height > 0 ? place.height : load::kHeight);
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
    } else if (name == "tiles_swap") {
        TilesSwap(window);
    } else if (name == "crime_scene_play") {
        CrimeScenePlay(window);
    } else if (name == "landing_idle") {
        LandingIdle(window);
    } else if (name == "map_idle") {
        // The third case behind its gate.
        MapIdleAfter(window, {"regatta_cup", "music_hall"}, "Nodes/lighthouse/**/Gate");
    } else if (name == "map_idle_first_case") {
        // The second case's node with the arrow over it, and the lighthouse's neighbourhood still in its mist.
        MapIdleAfter(window, {"regatta_cup"}, "Nodes/music_hall/**/Unlocked");
    } else if (name == "map_pan") {
        MapPan(window);
    } else if (name == "dialog") {
        Dialog(window);
    } else if (name == "trips") {
        Trips();
    } else {
        throw std::invalid_argument("No run is called " + name);
    }
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

}  // namespace tarnwick::game_runs
