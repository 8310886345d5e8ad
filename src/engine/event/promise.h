#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/event/event.h"

namespace tarnwick {

/// Why a promise failed.
using Error = std::exception_ptr;

inline Error MakeError(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

/// The error as an `E`, or nothing if it is of another type.
template <class E>
std::optional<E> ErrorAs(const Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const E& typed) {
        return typed;
    } catch (...) {
    }
    return std::nullopt;
}

enum class PromiseState { Pending, Resolved, Failed };

/// The part of a promise that does not depend on its value. Copies share one outcome.
class PromiseBase {
public:
    PromiseState State() const;
    bool IsPending() const { return State() == PromiseState::Pending; }
    bool IsResolved() const { return State() == PromiseState::Resolved; }
    bool IsFailed() const { return State() == PromiseState::Failed; }
    /// Null unless it has failed.
    Error Reason() const;

    void Reject(Error error) const;
    void Reject(const std::string& message) const { Reject(MakeError(message)); }
    template <std::derived_from<std::exception> E>
    void Reject(E error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }
    void ReportProgress(float progress) const;

    /// Calls one of the two when it settles, whatever its value.
    void WhenSettled(const Action& onResolved, const Delegate<Error>& onFailed) const;

    friend bool operator==(const PromiseBase&, const PromiseBase&) = default;

protected:
    enum class Handler { Success, Failure, Final, Progress };

    PromiseBase();
    void Attach(Handler kind, const DelegateBase& handler) const;
    void Fulfil(std::shared_ptr<const void> value) const;
    /// Throws the reason of a failed promise, and a logic error for a pending one.
    const void* StoredValue() const;

private:
    struct Outcome;

    std::shared_ptr<Outcome> _outcome;
};

/// The result of work that ends later: `Promise<>` without a value, `Promise<T>` with one.
///
/// Settling runs the success or the failure handlers in the order attached, then the final ones, and drops them all.
/// A handler attached later runs at once. Settling again is ignored. Handlers are `(this, &Class::Method)`,
/// `(this, lambda)` or a delegate; an exception ends one handler and is logged.
template <class... T>
class Promise : public PromiseBase {
    static_assert(sizeof...(T) <= 1, "A promise carries at most one value");

public:
    static Promise Resolved(T... value) {
        Promise promise;
        promise.Resolve(std::move(value)...);
        return promise;
    }
    template <class Reason>
    static Promise Rejected(Reason reason) {
        Promise promise;
        promise.Reject(std::move(reason));
        return promise;
    }

    void Resolve(T... value) const { Fulfil({std::make_shared<const T>(std::move(value))...}); }
    /// Throws unless it is resolved.
    decltype(auto) Value() const
        requires(sizeof...(T) == 1)
    {
        return (*static_cast<const T*>(StoredValue()), ...);
    }

    template <class... Callback>
    const Promise& Then(Callback... callback) const {
        return With(Handler::Success, Delegate<T...>(std::move(callback)...));
    }
    template <class... Callback>
    const Promise& Fail(Callback... callback) const {
        return With(Handler::Failure, Delegate<Error>(std::move(callback)...));
    }
    template <class... Callback>
    const Promise& Finally(Callback... callback) const {
        return With(Handler::Final, Action(std::move(callback)...));
    }
    template <class... Callback>
    const Promise& Progress(Callback... callback) const {
        return With(Handler::Progress, Delegate<float>(std::move(callback)...));
    }

    /// Settles `other` the way this one settles.
    void ForwardTo(const Promise& other) const {
        Then([other](const T&... value) { other.Resolve(value...); });
        Fail([other](const Error& error) { other.Reject(error); });
    }

private:
    const Promise& With(Handler kind, const DelegateBase& handler) const {
        Attach(kind, handler);
        return *this;
    }
};

}  // namespace tarnwick
