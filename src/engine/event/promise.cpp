/*
 * Moves a shared outcome from pending to resolved or failed at most once and runs the handlers
 * that wait for it. Handlers attached before that are stored; later ones run from the state kept
 * in the outcome. The value or error is written before `Settle` changes the state, so a handler
 * always finds the result in place.
 */
#include "engine/event/promise.h"

#include <algorithm>

#include "engine/log.h"

namespace tarnwick {

struct PromiseBase::Outcome {
    PromiseState state = PromiseState::Pending;
    std::shared_ptr<const void> value;
    Error error;
    std::vector<std::pair<Handler, DelegateBase>> handlers;

    static void Run(const DelegateBase& handler, const void* argument) {
        Guarded("A promise handler failed", [&] { handler.Call(&argument); });
    }

    // A progress handler matches no branch, so it is dropped at settling and ignored when attached
    // afterwards.
    void RunIfDue(Handler kind, const DelegateBase& handler) const {
        if (kind == Handler::Success && state == PromiseState::Resolved) {
            // The pointer is null for a promise without a value, whose handlers read no argument.
            Run(handler, value.get());
        } else if (kind == Handler::Failure && state == PromiseState::Failed) {
            Run(handler, &error);
        } else if (kind == Handler::Final) {
            Run(handler, nullptr);
        }
    }

    void Settle(PromiseState result) {
        // Set before the first handler runs: one attached from inside a handler then runs at once,
        // ahead of those still waiting in `due`.
        state = result;
        auto due = std::exchange(handlers, {});
        // Stable, to keep the order of attachment within each group: final, success A, success B
        // becomes success A, success B, final.
        std::ranges::stable_partition(due, [](const auto& entry) { return entry.first != Handler::Final; });
        for (const auto& [kind, handler] : due) {
            RunIfDue(kind, handler);
        }
    }
};

// Each operation holds the outcome itself, because a handler may destroy the promise that it was called through.

PromiseBase::PromiseBase() : _outcome(std::make_shared<Outcome>()) {}

PromiseState PromiseBase::State() const {
    return _outcome->state;
}

Error PromiseBase::Reason() const {
    return _outcome->error;
}

void PromiseBase::Fulfil(std::shared_ptr<const void> value) const {
    if (const auto outcome = _outcome; IsPending()) {
        outcome->value = std::move(value);
        outcome->Settle(PromiseState::Resolved);
    }
}

void PromiseBase::Reject(Error error) const {
    if (const auto outcome = _outcome; IsPending()) {
        // A null error is replaced, because `StoredValue` rethrows the reason and rethrowing null
        // is undefined.
        outcome->error = error ? std::move(error) : MakeError(MessageOf(nullptr));
        outcome->Settle(PromiseState::Failed);
    }
}

void PromiseBase::ReportProgress(float progress) const {
    // Loops over a copy, since a handler may attach others or settle the promise, which empties
    // the list.
    for (const auto& [kind, handler] : std::vector(_outcome->handlers)) {
        if (kind == Handler::Progress) {
            Outcome::Run(handler, &progress);
        }
    }
}

void PromiseBase::WhenSettled(const Action& onResolved, const Delegate<Error>& onFailed) const {
    const PromiseBase self = *this;
    self.Attach(Handler::Success, onResolved);
    self.Attach(Handler::Failure, onFailed);
}

void PromiseBase::Attach(Handler kind, const DelegateBase& handler) const {
    if (const auto outcome = _outcome; IsPending()) {
        outcome->handlers.emplace_back(kind, handler);
    } else {
        outcome->RunIfDue(kind, handler);
    }
}

const void* PromiseBase::StoredValue() const {
    if (IsFailed()) {
        std::rethrow_exception(Reason());
    }
    if (IsPending()) {
        throw std::logic_error("The promise has no value yet");
    }
    return _outcome->value.get();
}

}  // namespace tarnwick
