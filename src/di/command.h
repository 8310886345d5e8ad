#pragma once

#include "di/inject.h"
#include "di/signal.h"
#include "engine/event/promise.h"

namespace tarnwick {

class CommandBinder;
struct CommandRun;

/// One step of a flow. It ends with `Execute` unless it retains itself, and then when it releases or fails.
///
/// Its listeners, promise handlers and routines keep it alive, so they may safely call it after it has ended.
/// An exception from `Execute` fails it.
class Command : public Injectable {
public:
    virtual void Execute() = 0;

    void Retain() { _isRetained = true; }
    /// Lets its sequence go on, within this call. Does nothing unless it is retained.
    void Release();
    /// Stops its sequence as a normal outcome: nothing is logged.
    void Fail();
    /// Stops its sequence, logs the error and runs the chain's `OnFailure` commands.
    void FailWith(const Error& error);
    /// Only sets the mark.
    void Cancel() { _isCancelled = true; }

    bool IsRetained() const { return _isRetained; }
    bool IsCancelled() const { return _isCancelled; }

protected:
    /// Waits for the promise, and fails if it does.
    void ReleaseOrFailWith(const PromiseBase& promise);
    /// The same, calling `onResolved` (a method or a lambda) before the release. An exception from it fails the
    /// command.
    template <class... T, class Callback>
    void ReleaseOrFailWith(const Promise<T...>& promise, Callback onResolved) {
        const auto handler = Bound<T...>(std::move(onResolved));
        Retain();
        promise.Fail(this, &Command::FailWith).Then(this, [this, handler](const T&... value) {
            ReleaseAfterCalling([&] { handler(value...); });
        });
    }
    /// Waits for the promise, whatever its outcome.
    void ReleaseAfter(const PromiseBase& promise);
    /// Waits for the next dispatch. Call it before whatever causes that dispatch.
    template <class... Args>
    void ReleaseOn(Event<Args...>& event) {
        Retain();
        event.AddOnce(this, &Command::Release);
    }

    /// Throws once the command has ended.
    CommandBinder& GetCommandBinder() const;

private:
    friend class CommandBinder;

    template <class... T, class Class, class Method>
    Delegate<T...> Bound(Method Class::*method) {
        return {static_cast<Class*>(this), method};
    }
    template <class... T, class Callable>
    Delegate<T...> Bound(Callable callable) {
        return {this, std::move(callable)};
    }

    void ReleaseAfterCalling(const std::function<void()>& function);
    std::shared_ptr<void> KeepAlive() override { return _self.lock(); }
    void Sever() override;

    std::weak_ptr<Command> _self;
    /// Set while the binder tracks the command.
    std::shared_ptr<CommandRun> _run;
    bool _isRetained = false;
    bool _isCancelled = false;
};

/// What the `OnFailure` commands of a chain can inject.
struct CommandFailure {
    std::string command;
    Error error;
};

}  // namespace tarnwick
