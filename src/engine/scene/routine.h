#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/event/promise.h"

namespace tarnwick {

struct RunningRoutine;

/// What a suspended routine waits for. It always waits at least until its phase next comes round.
struct Wait {
    bool atEndOfFrame = false;
    std::function<bool()> isOver;
};

Wait NextFrame();
/// After drawing: of this frame, or of the next when already that far.
Wait EndOfFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait FixedStep();
/// Asks once a frame, from the next one on.
Wait Until(std::function<bool()> condition);

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Safe at any time, also from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Work across frames, written as a coroutine that takes its arguments by value. It does nothing until it is started.
///
/// It can `co_await` a `Wait`, another `Routine` (run in place; its exception is rethrown), a `RoutineHandle`, or a
/// promise (until it has settled either way). A member routine stops with its object, which must be `Tracked`.
/// An exception ends only the routine and is logged.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine();

private:
    friend struct RunningRoutine;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    /// Suspends unless there is nothing to wait for, and passes on the exception of a nested routine.
    struct Awaiter {
        promise_type& promise;
        bool isReady = false;

        bool await_ready() const noexcept { return isReady; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    promise_type() = default;
    template <class... Args>
    explicit promise_type(const Tracked& self, const Args&...) : owner(Lifeline::Holding(self)) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(Wait next);
    Awaiter await_transform(Routine inner);
    Awaiter await_transform(const RoutineHandle& other);
    Awaiter await_transform(const PromiseBase& promise);

    Lifeline owner;
    Wait wait;
    std::optional<Routine> nested;
    Error error;
};

/// Runs the routine's first step now and the rest in later frames, until it ends or `host` does.
RoutineHandle StartRoutine(Routine routine, Lifeline host = {});

/// Steps a routine by hand, for a runner of one's own: `while (stepper.Advance()) co_await stepper.Current();`
class RoutineStepper {
public:
    /// Has nothing to step.
    RoutineStepper() = default;
    explicit RoutineStepper(Routine routine);

    /// Runs up to the next wait; false when the routine has ended. Its exception passes through.
    bool Advance();
    /// What the routine asked to wait for.
    Wait Current() const;

private:
    std::shared_ptr<RunningRoutine> _routine;
};

/// Routines that can be stopped together, and are when the group goes.
class RoutineGroup {
public:
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    /// Routines end with the batch that they were started in.
    std::unique_ptr<Tracked> _batch;
};

}  // namespace tarnwick

/// Refuses routines whose arguments would dangle: references, and lambdas, whose captures are gone after the first
/// wait.
template <class First, class... Rest>
struct std::coroutine_traits<tarnwick::Routine, First, Rest...> {
    static_assert(!std::is_reference_v<First> || std::is_base_of_v<tarnwick::Tracked, std::remove_reference_t<First>>,
                  "A routine is a free function or a member of a Tracked class, and takes its arguments by value");
    static_assert(!(std::is_reference_v<Rest> || ...), "A routine takes its arguments by value");
    using promise_type = tarnwick::Routine::promise_type;
};
