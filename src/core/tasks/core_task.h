#pragma once

#include <functional>
#include <memory>

#include "engine/scene/routine.h"

namespace tarnwick {

/// A routine that is stepped by hand, with priming, a done flag and a stop.
class CoreTask {
public:
    explicit CoreTask(Routine routine) : _task(std::move(routine)) {}
    virtual ~CoreTask() = default;

    static std::shared_ptr<CoreTask> Wrap(Routine routine) { return std::make_shared<CoreTask>(std::move(routine)); }

    /// Runs the first step now. The next `Advance` answers true without stepping.
    bool Prime();
    /// False once the routine has ended. Its exception passes through, and the task is then done.
    virtual bool Advance();
    void Stop();

    /// What the routine asked to wait for.
    Wait Current() const { return _task.Current(); }
    bool Done() const { return _done; }

protected:
    CoreTask() = default;

    void Restart(Routine routine);

private:
    bool Step();

    RoutineStepper _task;
    bool _prime = false;
    bool _done = false;
};

/// A task that never ends for its runner, so that it can begin afresh at any time.
class CoreTaskResetable : public CoreTask {
public:
    using Provider = std::function<Routine()>;

    CoreTaskResetable() = default;
    explicit CoreTaskResetable(Provider provider);

    static std::shared_ptr<CoreTaskResetable> WrapResetable(Provider provider) {
        return std::make_shared<CoreTaskResetable>(std::move(provider));
    }

    bool Advance() override;
    /// Throws when there is no provider.
    void Reset();

private:
    Provider _taskProvider;
};

}  // namespace tarnwick
