#pragma once

#include <functional>
#include <future>
#include <list>

#include "engine/event/promise.h"

namespace tarnwick {

/// Runs work on other threads and reports it on the main one, in the order of asking.
class BackgroundWork : public Tracked {
public:
    BackgroundWork();

    /// Settles in a later frame's loading phase; on a manual clock always in the next. `work` is destroyed on the
    /// main thread.
    Promise<> Run(std::function<void()> work);
    bool IsIdle() const { return _jobs.empty(); }

private:
    struct Job {
        std::function<void()> work;
        Promise<> done;
        /// Last, so that destroying a job first waits for its thread.
        std::future<void> running;
    };

    void ReportFinished();

    std::list<Job> _jobs;
};

}  // namespace tarnwick
