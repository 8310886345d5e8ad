#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log.h"

namespace tarnwick {

/// Listens to the log for as long as it lives, and objects to the warnings and errors that nobody announced.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// Tolerates the lines that contain `text` from now on.
    void Allow(const std::string& text);
    /// The same, and requires that one is logged.
    void Expect(const std::string& text);

    /// Throws if there was an unannounced warning or error since the last check.
    void CheckProblems();
    /// Throws if an expected line has not come.
    void CheckExpectations();

private:
    void Hear(LogLevel level, std::string_view message);

    std::mutex _mutex;
    std::vector<std::string> _allowed;
    std::vector<std::string> _awaited;
    std::vector<std::string> _problems;
    Log::Sink _previous;
};

}  // namespace tarnwick
