/*
 * Hands jobs from the main thread to at most four worker threads and settles their promises back
 * on the main thread. Run queues a job, Serve takes and runs it on a worker, and ReportFinished
 * settles from the front of the job list in the loading phase. The lock covers the waiting list,
 * the idle count and each job's outcome.
 */
#include "engine/scene/background_work.h"

#include <algorithm>

#include "engine/engine.h"

namespace tarnwick {
namespace {

/// Enough to read several files at once, few enough that a start's burst of jobs costs next to nothing in threads.
std::size_t MaxWorkers() {
    // Asked once: the answer is read from a file each time.
    static const std::size_t kMaxWorkers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    // An unknown count comes back as 0 and gives 1 worker; a count of 16 gives 4.
    return kMaxWorkers;
}

}  // namespace

BackgroundWork::BackgroundWork() {
    Engine::On(FramePhase::Loading).Add(this, &BackgroundWork::ReportFinished);
    // Workers hold pointers into the job list, so it is cleared only after the last job has run.
    Engine::OnShutdown().Add(this, [this] {
        FinishAll();
        _jobs.clear();
    });
}

Promise<> BackgroundWork::Run(std::function<void()> work) {
    Job& job = _jobs.emplace_back();
    job.work = std::move(work);
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(&job);
        // A thread is added only when more jobs wait than workers are idle: with 2 idle, the third
        // waiting job starts one.
        if (_waiting.size() > _idleWorkers && _workers.size() < MaxWorkers()) {
            _workers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }
    _workArrived.notify_one();
    return job.done;
}

void BackgroundWork::Serve(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idleWorkers;
        // Gives false only when a stop is asked for and nothing waits, so jobs still queued run
        // before the thread ends.
        const bool arrived = _workArrived.wait(lock, stop, [this] { return !_waiting.empty(); });
        --_idleWorkers;
        if (!arrived) {
            return;
        }
        Job& job = *_waiting.front();
        _waiting.pop_front();
        // Other workers can take jobs while this one runs. The reference stays good, because list
        // nodes do not move when others are added.
        lock.unlock();
        std::exception_ptr error;
        try {
            job.work();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        job.error = error;
        job.finished = true;
        _jobFinished.notify_all();
    }
}

void BackgroundWork::ReportFinished() {
    // Jobs that the handlers add wait for the next frame.
    for (std::size_t waiting = _jobs.size(); waiting > 0; --waiting) {
        // Only the front is looked at, so an unfinished job holds back finished ones behind it and
        // the order of asking is kept.
        Job& job = _jobs.front();
        {
            std::unique_lock lock(_mutex);
            if (Engine::Options().manual) {
                _jobFinished.wait(lock, [&job] { return job.finished; });
            } else if (!job.finished) {
                return;
            }
        }
        if (job.error) {
            job.done.Reject(job.error);
        } else {
            job.done.Resolve();
        }
        _jobs.pop_front();
    }
}

void BackgroundWork::FinishAll() {
    std::unique_lock lock(_mutex);
    _jobFinished.wait(lock, [this] { return std::ranges::all_of(_jobs, &Job::finished); });
}

}  // namespace tarnwick
