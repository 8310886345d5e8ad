#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/tasks/task_enumerator_status.h"
#include "engine/scene/routine.h"

namespace tarnwick {

namespace detail {

/// What a task's coroutine leaves behind at each step.
struct TaskPromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }
    /// A task is paced by whoever steps it, so it has nothing to await.
    void await_transform() = delete;

    ITaskEnumeratorStatus Yielded;
    std::exception_ptr Failure;
};

}  // namespace detail

/// Work that advances one step at a time and reports a status at each. Copies are handles to the same work; when the
/// last one goes, the work is abandoned and its local variables are destroyed.
class AnyTaskEnumerator {
public:
    /// Runs up to the next status. True while that is an active one; errors of the work pass through.
    bool Advance();
    /// Runs the first step now. The next `Advance` answers true without stepping, so that its caller sees that status.
    bool Prime();
    /// Abandons the work; the last status stays readable.
    void Dispose();
    /// Advances once a frame until the task is done: `co_await task.Run()`.
    Routine Run() const;

    /// Whether this handle has a task. Stepping or reading one that has none throws std::logic_error.
    explicit operator bool() const { return _task != nullptr; }

    /// Active before the first step.
    const ITaskEnumeratorStatus& Current() const;
    bool IsDone() const { return Current().IsDone(); }
    bool IsActive() const { return Current().IsActive(); }
    bool HasSucceeded() const { return Current().IsSuccess(); }
    bool HasError() const { return Current().IsError(); }
    bool HasBeenCanceled() const { return Current().IsCanceled(); }
    float Progress() const { return Current().Progress(); }

protected:
    AnyTaskEnumerator() = default;
    AnyTaskEnumerator(std::coroutine_handle<> coroutine, detail::TaskPromiseBase& promise);

private:
    class Work;

    const std::shared_ptr<Work>& RequireTask() const;

    std::shared_ptr<Work> _task;
};

/// A task with data of type `T` and an error of type `V`, written as a coroutine that takes its arguments by value:
///
///     TaskEnumerator<std::string> Fetch(std::string url) {
///         using Status = TaskEnumeratorStatus<std::string>;
///         const Download download(url);
///         while (!download.IsDone()) {
///             co_yield Status::CreateActive().SetProgress(download.Progress());
///         }
///         co_yield Status::CreateSuccess(download.Bytes());
///     }
///
/// Nothing runs before the first step, and callers stop stepping at the first status that is not active.
template <class T = std::any, class V = std::any>
class TaskEnumerator : public AnyTaskEnumerator {
public:
    struct promise_type : detail::TaskPromiseBase {
        TaskEnumerator get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this), *this}; }
        std::suspend_always yield_value(TaskEnumeratorStatus<T, V> status) {
            Yielded = std::move(status);
            return {};
        }
    };

    TaskEnumerator() = default;
    /// Every task can be seen as an untyped one.
    TaskEnumerator(const AnyTaskEnumerator& task)
        requires std::same_as<T, std::any> && std::same_as<V, std::any>
        : AnyTaskEnumerator(task) {}

    TaskEnumeratorStatus<T, V> Status() const { return TaskEnumeratorStatus<T, V>(Current()); }
    /// A typed value that the status does not carry throws std::bad_any_cast.
    const T& Data() const { return detail::Unwrap<T>(Current().Data()); }
    const V& Error() const { return detail::Unwrap<V>(Current().Error()); }

private:
    TaskEnumerator(std::coroutine_handle<> coroutine, detail::TaskPromiseBase& promise)
        : AnyTaskEnumerator(coroutine, promise) {}
};

// The combinators always end in success: to learn how a member ended, keep a copy of it and ask.

/// Steps every unfinished member once a step.
TaskEnumerator<> ToParallel(std::vector<AnyTaskEnumerator> members);
TaskEnumerator<> And(AnyTaskEnumerator first, AnyTaskEnumerator second);
/// Runs the members one after another; each starts in the step in which the one before it ends. Without members the
/// first step throws std::logic_error.
TaskEnumerator<> ToSequence(std::vector<AnyTaskEnumerator> members);
TaskEnumerator<> Then(AnyTaskEnumerator first, AnyTaskEnumerator second);

/// Starts the same work afresh on every call.
using TaskEnumeratorFactory = std::function<TaskEnumerator<>()>;

}  // namespace tarnwick
