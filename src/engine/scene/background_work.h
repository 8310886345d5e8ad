#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/event/promise.h"

namespace tarnwick {

/// Runs work on other threads and reports it on the main one, in the order of asking. A few lasting threads take the
/// work in turn, so that a burst of small jobs, such as a start's preparing, starts no thread for each.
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
        /// Set by the thread that ran the work, under the lock.
        std::exception_ptr error;
        bool finished = false;
    };

    void Serve(const std::stop_token& stop);
    void ReportFinished();
    /// Waits until every job asked for has run, those not yet begun included.
    void FinishAll();

    /// Only the main thread adds or removes jobs; the workers reach them through `_waiting`.
    std::list<Job> _jobs;
    std::mutex _mutex;
    std::condition_variable_any _workArrived;
    std::condition_variable _jobFinished;
    std::list<Job*> _waiting;
    std::size_t _idleWorkers = 0;
    /// Last, so that the threads stop before the jobs and the lock go.
    std::vector<std::jthread> _workers;
};

}  // namespace tarnwick
