/*
 * Plays a script in a row of child processes, each up to the next restart. RunScript checks every
 * step before it forks the first child and goes on until the shared Progress has passed the end.
 * The child moves Progress along, and the parent reads from it where and at what time to continue,
 * or which step a crash interrupted.
 */
#include "driver/script_runner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>

#include "driver/object_query.h"

namespace tarnwick {
namespace {

/// The exit code of a game process that has already explained its failure.
constexpr int kReportedFailure = 70;

/// How far the script has come. It lives in memory that the game's processes share with the runner.
struct Progress {
    // Fields must hold their data in place: a pointer into the child's heap would mean nothing to
    // the parent.
    std::size_t Step = 0;
    std::optional<LocalTime> Time;
};

std::shared_ptr<Progress> NewSharedProgress() {
    // Has to be mapped before the fork, so that parent and children see the same pages. The
    // deleter unmaps it, since it did not come from new.
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::system_error(errno, std::generic_category(), "mmap");
    }
    return {std::construct_at(static_cast<Progress*>(memory)),
            [](Progress* progress) { munmap(progress, sizeof *progress); }};
}

bool IsRestart(const ScriptStep& step) {
    return step.Command == "restart" && step.Arguments.empty();
}

void Report(const Script& script, std::size_t step, std::string_view reason) {
    // Lets the output of the steps appear before the failure. The step may lie past the last one,
    // when the final quit fails.
    std::cout.flush();
    std::cerr << "FAILED " << (step < script.size() ? script[step].ToString() : "at the end of the script") << "\n  "
              << reason << '\n';
}

void ReportScreen(const GameDriver& game, const std::filesystem::path& screenshot) {
    for (const Ref<SceneObject>& control : LiveControls()) {
        std::cerr << "  tappable: " << control->Path() << '\n';
    }
    if (Guarded("screenshot", [&] { game.Screenshot(screenshot); })) {
        std::cerr << "  screen: " << screenshot.string() << '\n';
    }
}

/// Plays up to the next restart, or to the end.
bool PlayStretch(const Script& script, const CommandTable& commands, const DriverOptions& options,
                 const std::filesystem::path& failureScreenshot, Progress& progress) {
    // Declared outside the try so that the handler can still show its screen. It is empty if the
    // start itself failed.
    std::optional<GameDriver> game;
    try {
        game.emplace(options);
        for (; progress.Step < script.size() && !IsRestart(script[progress.Step]); ++progress.Step) {
            Log::Write(LogLevel::Info, script[progress.Step].ToString());
            commands.Run(*game, script[progress.Step]);
            if (game->RepeatsAfterRestart) {
                break;
            }
        }
        game->Quit();
        progress.Time = Engine::Get<Clock>().Now();
        // A command that asks to be repeated stays current for the next process. Otherwise this
        // steps over the restart, or past the end: a script of 5 steps finishes at 6, which ends
        // the loop in RunScript.
        progress.Step += game->RepeatsAfterRestart ? 0 : 1;
        return true;
    } catch (const std::exception& error) {
        Report(script, progress.Step, error.what());
        if (game) {
            ReportScreen(*game, failureScreenshot);
        }
        return false;
    }
}

/// Returns the status as `waitpid` gives it.
int RunInNewProcess(const std::function<bool()>& work) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Exits here so that the child never returns into the parent's loop.
        std::exit(work() ? EXIT_SUCCESS : kReportedFailure);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot run the game's process");
    }
    return status;
}

bool IsWellFormed(const Script& script, const CommandTable& commands) {
    for (std::size_t step = 0; step < script.size(); ++step) {
        try {
            if (!IsRestart(script[step])) {
                commands.Check(script[step]);
            }
        } catch (const DriveError& error) {
            Report(script, step, error.what());
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunScript(const Script& script, const CommandTable& commands, DriverOptions options,
               const std::filesystem::path& failureScreenshot) {
    if (!IsWellFormed(script, commands)) {
        return false;
    }
    for (const auto progress = NewSharedProgress(); progress->Step <= script.size();) {
        const int status =
            RunInNewProcess([&] { return PlayStretch(script, commands, options, failureScreenshot, *progress); });
        // A crashed child could not explain itself, so the parent does it. After kReportedFailure
        // it stays silent, as the child has already reported.
        if (WIFSIGNALED(status)) {
            Report(script, progress->Step, fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        } else if (status != 0 && WEXITSTATUS(status) != kReportedFailure) {
            Report(script, progress->Step, fmt::format("the game exited with code {}", WEXITSTATUS(status)));
        }
        if (status != 0) {
            return false;
        }
        options.StartTime = progress->Time;
    }
    return true;
}

}  // namespace tarnwick
