#include "core/tasks/task_enumerator.h"

#include <stdexcept>

namespace tarnwick {
namespace {

using Status = TaskEnumeratorStatus<>;

Routine AdvanceEachFrame(AnyTaskEnumerator task) {
    while (task.Advance()) {
        co_await NextFrame();
    }
}

}  // namespace

/// Owns a task's coroutine, and its last status beyond the coroutine's end.
class AnyTaskEnumerator::Work {
public:
    Work(std::coroutine_handle<> coroutine, detail::TaskPromiseBase& promise)
        : _coroutine(coroutine), _promise(&promise) {}
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;
    ~Work() { Dispose(); }

    const ITaskEnumeratorStatus& Current() const { return _current; }

    bool Advance() { return std::exchange(_prime, false) || Step(); }

    bool Prime() {
        _prime = true;
        return Step();
    }

    void Dispose() {
        _isDisposed = true;
        if (_coroutine && !_isStepping) {
            std::exchange(_coroutine, nullptr).destroy();
        }
    }

private:
    bool Step() {
        if (_isStepping) {
            throw std::logic_error("A task cannot step itself");
        }
        if (_isDisposed) {
            return false;
        }
        _isStepping = true;
        _coroutine.resume();
        _isStepping = false;

        const std::exception_ptr failure = _promise->Failure;
        if (!_coroutine.done()) {
            _current = std::move(_promise->Yielded);
        }
        if (_coroutine.done() || _isDisposed) {
            Dispose();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        return !_isDisposed && _current.IsActive();
    }

    std::coroutine_handle<> _coroutine;
    detail::TaskPromiseBase* _promise;
    ITaskEnumeratorStatus _current;
    bool _prime = false;
    bool _isStepping = false;
    bool _isDisposed = false;
};

AnyTaskEnumerator::AnyTaskEnumerator(std::coroutine_handle<> coroutine, detail::TaskPromiseBase& promise)
    : _task(std::make_shared<Work>(coroutine, promise)) {}

// A step may drop this very handle, so each holds the work for its own duration.
bool AnyTaskEnumerator::Advance() {
    return std::shared_ptr(RequireTask())->Advance();
}

bool AnyTaskEnumerator::Prime() {
    return std::shared_ptr(RequireTask())->Prime();
}

void AnyTaskEnumerator::Dispose() {
    RequireTask()->Dispose();
}

Routine AnyTaskEnumerator::Run() const {
    return AdvanceEachFrame(*this);
}

const ITaskEnumeratorStatus& AnyTaskEnumerator::Current() const {
    return RequireTask()->Current();
}

const std::shared_ptr<AnyTaskEnumerator::Work>& AnyTaskEnumerator::RequireTask() const {
    if (!_task) {
        throw std::logic_error("The task enumerator has no task");
    }
    return _task;
}

TaskEnumerator<> ToParallel(std::vector<AnyTaskEnumerator> members) {
    while (true) {
        for (auto member = members.begin(); member != members.end();) {
            member = member->Advance() ? member + 1 : members.erase(member);
        }
        if (members.empty()) {
            break;
        }
        co_yield Status::CreateActive();
    }
    co_yield Status::CreateSuccess();
}

TaskEnumerator<> And(AnyTaskEnumerator first, AnyTaskEnumerator second) {
    return ToParallel({std::move(first), std::move(second)});
}

TaskEnumerator<> ToSequence(std::vector<AnyTaskEnumerator> members) {
    if (members.empty()) {
        throw std::logic_error("A sequence needs at least one task");
    }
    for (AnyTaskEnumerator& member : members) {
        while (member.Advance()) {
            co_yield Status::CreateActive();
        }
    }
    co_yield Status::CreateSuccess();
}

TaskEnumerator<> Then(AnyTaskEnumerator first, AnyTaskEnumerator second) {
    return ToSequence({std::move(first), std::move(second)});
}

}  // namespace tarnwick
