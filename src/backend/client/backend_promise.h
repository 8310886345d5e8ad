#pragma once

#include "backend/client/backend.h"
#include "frame/services/runners.h"

namespace tarnwick {

/// Turns a request's failure into what its promise fails with.
using BackendErrorConverter = Error (*)(const BackendError&);

namespace detail {

template <class ResponseT>
Routine SettleAfter(BackendTask<ResponseT> task, Promise<ResponseT> promise, BackendErrorConverter toError) {
    co_await task.Run();
    if (task.HasSucceeded()) {
        promise.Resolve(task.Data());
    } else {
        promise.Reject(toError(task.Error()));
    }
}

}  // namespace detail

/// Sends the request now. The promise settles on a later frame.
template <class ResponseT>
Promise<ResponseT> StartRequest(IRoutineRunner& runner, BackendTask<ResponseT> task, BackendErrorConverter toError) {
    const Promise<ResponseT> promise;
    runner.StartRoutine(detail::SettleAfter(std::move(task), promise, toError));
    return promise;
}

}  // namespace tarnwick
