#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tarnwick {

/// Ends the test program, saying what it was doing, if it is still alive when the time is up: a call that waits for
/// ever, as a read of a pipe may, then fails the suite at once rather than at its time-out.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, std::string doing);
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _isOver = false;
    /// Last, so that it starts once the others are in place.
    std::thread _watch;
};

}  // namespace tarnwick
