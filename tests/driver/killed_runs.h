#pragma once

#include <csignal>
#include <sstream>

#include "driver/commands/commands.h"
#include "driver/script_runner.h"
#include "support/engine_test.h"

namespace tarnwick {

/// Plays scripts one after another on one data folder, each as a start of the game; `kill` in a script ends its
/// process at once, as a player's phone ends a game that it needs the memory of, with nothing flushed or closed.
class KilledRuns {
public:
    KilledRuns() {
        _commands.Add("kill", [](GameDriver&, const ScriptStep&) { std::raise(SIGKILL); });
    }

    /// Whether the script ran to its end; a killed one never does.
    bool Run(const std::string& text) const {
        std::istringstream lines(text);
        const Script script =
            ParseScript(lines, std::filesystem::path(TARNWICK_SOURCE_DIR) / "tests/playthroughs/killed.play");
        return RunScript(script, _commands, {.DataFolder = _data.Path()}, _data.Path() / "failed.png");
    }

    const std::filesystem::path& DataFolder() const { return _data.Path(); }

private:
    CommandTable _commands = AllCommands();
    TemporaryFolder _data;
};

}  // namespace tarnwick
