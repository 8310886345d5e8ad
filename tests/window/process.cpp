/*
 * Runs shell commands through popen, taking the process id from the first line of output and the
 * rest on demand. The virtual display is one such command, whose first line gives the display
 * number.
 */
#include "window/process.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace tarnwick {

// The shell tells its id and then becomes the command.
Process::Process(const std::string& command)
    : _output(popen(("exec 2>&1; echo $$; exec " + command).c_str(), "r"), &pclose), _id(std::stoi(ReadLine())) {}

Process::~Process() {
    Terminate();
}

std::string Process::ReadLine() {
    std::string line;
    for (int next = 0; !line.ends_with('\n') && (next = std::fgetc(_output.get())) != EOF;) {
        line += static_cast<char>(next);
    }
    return line;
}

std::string Process::ReadAll() {
    std::string all;
    for (std::string line; !(line = ReadLine()).empty();) {
        all += line;
    }
    return all;
}

int Process::ExitCode() {
    ReadAll();
    // Releasing the pipe leaves _output empty, so the destructor neither closes it again nor
    // signals an id that another process may have by then.
    const int status = pclose(_output.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Terminate() const {
    if (_output) {
        kill(_id, SIGTERM);
    }
}

VirtualDisplay::VirtualDisplay(const std::string& screen)
    : _server("Xvfb -displayfd 1 -noreset -screen 0 " + screen + "x24 2>/dev/null") {
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server.ReadLine()))).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

}  // namespace tarnwick
