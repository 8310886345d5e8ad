/*
 * Keeps coroutines going across frames. StartRoutine wraps one in a shared RunningRoutine, hands
 * it to the scheduler and runs its first step at once; later steps come in the Routines or
 * EndOfFrame phase, once the wait is over. A co_await goes through await_transform, which leaves a
 * wait or a nested routine in the promise for Advance to pick up. Handles hold only weak
 * references and do not keep a routine alive.
 */
#include "engine/scene/routine.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {

/// A started routine with the routines nested in it.
struct RunningRoutine {
    std::optional<Routine> outermost;
    Lifeline host;
    Wait wait;
    std::int64_t suspendedInFrame = 0;
    bool isStepping = false;
    bool isStopped = false;

    // The owner at each nested level is checked as well as the host, because the object of an
    // inner member routine may go while the outer one lives on. Losing any of them ends the whole
    // chain.
    bool IsRunning() const {
        if (isStopped || !host.IsAlive()) {
            return false;
        }
        for (const auto* level = &outermost; *level; level = &(*level)->_coroutine.promise().nested) {
            if (!(*level)->_coroutine.promise().owner.IsAlive()) {
                return false;
            }
        }
        return true;
    }

    // A coroutine must not be destroyed while it runs, so during a step this only sets the flag,
    // and Advance calls Stop again once control is back. The exchange empties `outermost` before
    // the frame is destroyed, so destructors of the routine's locals that reach this object find
    // it already empty.
    void Stop() {
        isStopped = true;
        if (!isStepping) {
            wait = {};
            std::exchange(outermost, std::nullopt);
        }
    }

    /// The innermost routine that has not ended.
    Routine::Coroutine Current() const {
        Routine::Coroutine current = outermost->_coroutine;
        while (current.promise().nested && !current.promise().nested->_coroutine.done()) {
            current = current.promise().nested->_coroutine;
        }
        return current;
    }

    void Step() {
        if (const Error error = Advance()) {
            Log::Error("A routine failed: {}", MessageOf(error));
        }
    }

    /// Runs up to the next wait, entering and leaving nested routines on the way. Returns the error that ended it.
    Error Advance() {
        isStepping = true;
        // Entering or leaving a nested routine goes round again without losing a frame; a real
        // wait leaves the loop. If A awaits B and B awaits Seconds(1), both are resumed in this
        // one step and B's wait is kept.
        while (IsRunning() && !outermost->_coroutine.done()) {
            const Routine::Coroutine current = Current();
            current.resume();
            if (!current.done() && !current.promise().nested) {
                wait = std::move(current.promise().wait);
                suspendedInFrame = Engine::Time().frameCount;
                break;
            }
        }
        isStepping = false;
        // Copied before Stop, which destroys the promise that holds it.
        const Error error = ErrorOf(*outermost);
        if (!IsRunning() || outermost->_coroutine.done()) {
            Stop();
        }
        return error;
    }

    static Error ErrorOf(const Routine& routine) { return routine._coroutine.promise().error; }
};

namespace {

/// Resumes routines in the order in which they were started.
class RoutineScheduler : public Tracked {
public:
    RoutineScheduler() {
        Engine::On(FramePhase::Routines).Add(this, [this] { Resume(false); });
        Engine::On(FramePhase::EndOfFrame).Add(this, [this] { Resume(true); });
        Engine::OnShutdown().Add(this, [this] { std::exchange(_routines, {}); });
    }

    void Add(std::shared_ptr<RunningRoutine> routine) { _routines.push_back(std::move(routine)); }

private:
    // An ordinary wait needs a later frame than the one it began in: suspended in frame 10, it is
    // looked at from frame 11. An end-of-frame wait has no such test, so one begun earlier in
    // frame 10 is over at the end of frame 10.
    void Resume(bool atEndOfFrame) {
        const std::int64_t frame = Engine::Time().frameCount;
        // Works on a copy, since a step may start routines and grow the list. Those are left for a
        // later pass.
        for (const auto& routine : std::vector(_routines)) {
            if (!routine->IsRunning()) {
                routine->Stop();
            } else if (routine->wait.atEndOfFrame == atEndOfFrame &&
                       (atEndOfFrame || routine->suspendedInFrame < frame)) {
                StepIfDue(*routine);
            }
        }
        std::erase_if(_routines, [](const auto& routine) { return routine->isStopped; });
    }

    static void StepIfDue(RunningRoutine& routine) {
        const bool succeeded = Guarded("A routine's condition failed", [&] {
            if (!routine.wait.isOver || routine.wait.isOver()) {
                routine.Step();
            }
        });
        if (!succeeded) {
            routine.Stop();
        }
    }

    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

/// Absorbs the rounding of summed frame times, so that a wait of whole frames does not take one more.
constexpr double kTimeTolerance = 1e-5;
constexpr float kFixedStepSeconds = 0.02F;

// The end is fixed when the wait is made, not when it is awaited: at clock 3, half a second ends
// at 3.49999.
Wait UntilClockPasses(double FrameTime::*clock, float seconds) {
    return Until(
        [clock, end = Engine::Time().*clock + seconds - kTimeTolerance] { return Engine::Time().*clock >= end; });
}

}  // namespace

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.atEndOfFrame = true};
}

Wait Seconds(float gameSeconds) {
    return UntilClockPasses(&FrameTime::time, gameSeconds);
}

Wait RealSeconds(float seconds) {
    return UntilClockPasses(&FrameTime::realTime, seconds);
}

Wait FixedStep() {
    return Seconds(kFixedStepSeconds);
}

Wait Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) {
        routine->Stop();
    }
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

void Routine::promise_type::Awaiter::await_resume() const {
    // Taking the nested routine out matters for the next wait, because Advance keeps looping while
    // `nested` is filled. Its frame is freed on leaving this block. After a plain wait there is
    // nothing to take.
    if (const auto ended = std::exchange(promise.nested, std::nullopt)) {
        if (const Error error = RunningRoutine::ErrorOf(*ended)) {
            std::rethrow_exception(error);
        }
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine inner) {
    nested = std::move(inner);
    return {*this};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    wait = Until([other] { return !other.IsRunning(); });
    // If the other routine is already over, the awaiter is ready and this one runs on without
    // suspending.
    return {*this, !other.IsRunning()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const PromiseBase& promise) {
    wait = Until([promise] { return !promise.IsPending(); });
    return {*this, !promise.IsPending()};
}

RoutineHandle StartRoutine(Routine routine, Lifeline host) {
    const auto running = std::make_shared<RunningRoutine>();
    running->outermost = std::move(routine);
    running->host = std::move(host);
    // Added before its first step, so routines started within that step come after it in the
    // order.
    Engine::Get<RoutineScheduler>().Add(running);
    running->Step();
    return RoutineHandle(running);
}

RoutineStepper::RoutineStepper(Routine routine) : _routine(std::make_shared<RunningRoutine>()) {
    _routine->outermost = std::move(routine);
}

bool RoutineStepper::Advance() {
    // The step may destroy this stepper.
    const auto routine = _routine;
    if (!routine || !routine->IsRunning()) {
        return false;
    }
    if (const Error error = routine->Advance()) {
        std::rethrow_exception(error);
    }
    return routine->IsRunning();
}

Wait RoutineStepper::Current() const {
    return _routine ? _routine->wait : Wait();
}

RoutineHandle RoutineGroup::Start(Routine routine) {
    if (!_batch) {
        _batch = std::make_unique<Tracked>();
    }
    return StartRoutine(std::move(routine), Lifeline::Watching(*_batch));
}

// The batch is the host of its routines, so they no longer count as running once it goes, and the
// scheduler drops them in its next pass. A later Start makes a new batch and does not revive them.
void RoutineGroup::StopAll() {
    _batch.reset();
}

}  // namespace tarnwick
