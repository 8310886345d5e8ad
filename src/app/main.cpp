/*
 * Reads the command line, locks the data folder, builds the engine and its window loop, starts the
 * game and returns the loop's exit code. A standard exception thrown on the way ends in one
 * handler, which reports it on the error stream and on the screen.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/game.h"
#include "engine/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramName = "tarnwick";
constexpr int kLargestWindow = 16384;

/// What the command line asks for.
struct Arguments {
    std::string dataFolder;
    WindowOptions window{.title = "Tarnwick"};
    bool verbose = false;
};

// The options write into the arguments during parsing, after this function has returned, so the
// caller must keep them alive until then.
void DeclareOptions(CLI::App& app, Arguments& arguments) {
    const auto setSize = [&window = arguments.window](const std::pair<int, int>& size) {
        std::tie(window.width, window.height) = size;
    };
    app.set_version_flag("--version", "Tarnwick " TARNWICK_VERSION);
    app.add_option("--data-dir", arguments.dataFolder, "Where progress is kept; by default the user's data folder")
        ->option_text("DIR");
    // The value is split at the "x" and each number is checked: "1280x720" gives width 1280 and
    // height 720, while "0x720" is refused.
    app.add_option_function<std::pair<int, int>>("--window", setSize, "The window's size; by default 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestWindow))
        ->option_text("WxH");
    app.add_flag("--fullscreen", arguments.window.fullscreen, "Fill the screen");
    app.add_flag("--verbose", arguments.verbose, "Log more than warnings and errors");
}

fs::path FindAssets() {
    // On Linux this link leads to the running program, so the working directory does not matter:
    // /opt/game/bin/tarnwick gives /opt/game/assets.
    fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!fs::is_regular_file(folder / "resources") || !fs::is_directory(folder / "streaming")) {
        throw std::runtime_error(fmt::format("The game's assets are missing from {}", folder.string()));
    }
    return folder;
}

int Play(const Arguments& arguments) {
    Log::SetVerbose(arguments.verbose);
    const EngineOptions options{
        .dataFolder =
            arguments.dataFolder.empty() ? DefaultDataFolder(kProgramName) : fs::absolute(arguments.dataFolder),
        .assetsFolder = FindAssets(),
        .seed = std::random_device()(),
        .manual = false};
    // Locals are destroyed in reverse order, so the lock is held until the loop and the engine are
    // gone.
    const DataFolderLock lock(options.dataFolder);
    Engine engine(options);
    MainLoop loop(engine, arguments.window);
    // StartGame reaches its stores through Engine::Get, so the engine has to exist by now.
    StartGame();
    return loop.Run();
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) try {
    CLI::App app("A detective game in a small harbour town.", tarnwick::kProgramName);
    tarnwick::Arguments arguments;
    tarnwick::DeclareOptions(app, arguments);
    // For --help, --version or a bad option this macro returns from main itself, before a folder
    // is locked or a window made.
    CLI11_PARSE(app, argc, argv);
    return tarnwick::Play(arguments);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", tarnwick::kProgramName, error.what());
    // Started from a desktop, the player sees no error stream.
    tarnwick::ShowRefusal("Tarnwick cannot start", error.what());
    return EXIT_FAILURE;
}
