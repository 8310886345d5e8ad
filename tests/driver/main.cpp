/*
 * Runs one script against the game from the command line and turns the outcome into an exit code.
 * Drive parses the options into DriverOptions, reads the script, locks the data folder and hands
 * everything to RunScript. A standard exception thrown on the way, by ParseShard for example, ends
 * in main, which prints it to standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "driver/commands/commands.h"
#include "driver/save_keeper.h"
#include "driver/script_runner.h"
#include "engine/platform/data_folder.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

RestartShard ParseShard(const std::string& text) {
    int number = 0;
    int count = 0;
    char slash = 0;
    std::istringstream stream(text);
    // Reading the last number up to the end of the text sets eof, so "2/3" passes while "2/3x" is
    // refused.
    if (!(stream >> number >> slash >> count) || slash != '/' || !stream.eof() || count < 1 || number < 1 ||
        number > count) {
        throw std::invalid_argument("--shard wants K/N, with K from 1 to N");
    }
    // K counts from 1 but Index from 0: "2/3" becomes index 1 of 3.
    return {.Index = number - 1, .Count = count};
}

int Drive(int argc, char** argv) {
    const CommandTable commands = AllCommands();
    const TemporaryFolder scratch;
    DriverOptions options{.DataFolder = scratch.Path()};
    std::filesystem::path scriptPath;
    std::filesystem::path keptSaves;
    std::string window = "1280x720";
    std::string shard = "1/1";
    bool verbose = false;

    CLI::App program("Plays Tarnwick from a script, without a window and the same way on every run.", "tarnwick-drive");
    program.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    program.add_option("--data-dir", options.DataFolder, "The game's data folder (default: a temporary one)");
    program.add_option("--keep-saves", keptSaves, "Copy the data folder here whenever it has changed");
    program.add_option("--window", window, "The screen's size, as WxH")->capture_default_str();
    program.add_option("--seed", options.Seed, "The seed of everything random")->capture_default_str();
    program.add_option("--shard", shard, "Of the restarts after new moves, make only every Nth from the Kth, as K/N")
        ->capture_default_str();
    program.add_flag("--verbose", verbose, "Print each command and the game's whole log");
    program.footer("Commands (see docs/testing.md):\n" + commands.Usage() + "  include FILE\n  restart");
    // The macro returns from Drive by itself, for --help as well as for a bad option.
    CLI11_PARSE(program, argc, argv);

    Log::SetVerbose(verbose);
    options.ScreenSize = ParseScreenSize(window);
    options.Shard = ParseShard(shard);
    if (!keptSaves.empty()) {
        // Capturing by reference holds because RunScript finishes before Drive's locals go.
        options.Start = [&] {
            Engine::Provide(std::make_shared<SaveKeeper>(keptSaves));
            StartGame();
        };
    }
    const Script script = scriptPath == "-" ? ParseScript(std::cin, "stdin") : ReadScript(scriptPath);
    const std::string name = scriptPath == "-" ? "stdin" : scriptPath.stem().string();
    const DataFolderLock lock(options.DataFolder);
    // The lock is held until RunScript has returned. A script "plays/intro.play" gives the picture
    // "intro.failed.png".
    return RunScript(script, commands, options, GameDriver::BuildFolder() / "screenshots" / (name + ".failed.png"))
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}

}  // namespace
}  // namespace tarnwick

int main(int argc, char** argv) {
    try {
        return tarnwick::Drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
