#pragma once

#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

#include "engine/engine.h"

namespace tarnwick {

/// Work on a thread of its own, polled from the main thread. The work must not touch scene objects.
/// Destroying the job waits for the work to end.
template <class Result>
class WorkerJob {
public:
    template <std::invocable Work>
    explicit WorkerJob(Work work) : _result(std::async(std::launch::async, std::move(work))) {}

    /// On manual time this waits for the work, so that it ends in the same frame on every run.
    bool IsDone() const {
        if (Engine::Options().manual) {
            _result.wait();
        }
        return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// Waits for the result, or throws what the work threw. The job is spent afterwards.
    Result Take() { return _result.get(); }

private:
    std::future<Result> _result;
};

template <std::invocable Work>
WorkerJob(Work) -> WorkerJob<std::invoke_result_t<Work>>;

}  // namespace tarnwick
