/*
 * Keeps permanent and one-time listeners in two lists and calls them from a snapshot. A change to
 * the permanent list builds a new vector and swaps the pointer, while the one-time list is edited
 * in place and emptied by a dispatch. Dead listeners are pruned on insertion; in a dispatch their
 * call simply does nothing.
 */
#include "engine/event/event.h"

#include <algorithm>

#include "engine/log.h"

namespace tarnwick {
namespace {

/// The removed listeners are let go only once the list is whole again: one may be the last owner of a command.
template <class Predicate>
void Drop(std::vector<DelegateBase>& listeners, Predicate shouldGo) {
    if (std::ranges::any_of(listeners, shouldGo)) {
        const std::vector<DelegateBase> before = listeners;
        std::erase_if(listeners, shouldGo);
    }
}

template <class Predicate>
void Drop(std::shared_ptr<const std::vector<DelegateBase>>& listeners, Predicate shouldGo) {
    // Without a match the shared list stays as it is, so pruning a list with no dead listeners
    // copies nothing.
    if (listeners && std::ranges::any_of(*listeners, shouldGo)) {
        auto kept = std::make_shared<std::vector<DelegateBase>>(*listeners);
        std::erase_if(*kept, shouldGo);
        const auto before = std::exchange(listeners, std::move(kept));
    }
}

}  // namespace

bool EventBase::HasListeners() const {
    return _listeners &&
           std::ranges::any_of(*_listeners, [](const DelegateBase& listener) { return static_cast<bool>(listener); });
}

void EventBase::RemoveAll(const Tracked* owner) {
    const auto isOwned = [owner](const DelegateBase& listener) { return listener.IsOwnedBy(*owner); };
    Drop(_listeners, isOwned);
    Drop(_onceListeners, isOwned);
}

void EventBase::Clear() {
    // Both members are empty before any callback is destroyed, so a destructor that reaches this
    // event finds it already cleared.
    const auto listeners = std::exchange(_listeners, {});
    const auto onceListeners = std::exchange(_onceListeners, {});
}

void EventBase::Insert(const DelegateBase& listener, bool once) {
    const auto isGone = [](const DelegateBase& known) { return !known; };
    if (once) {
        Drop(_onceListeners, isGone);
        // Duplicates are looked for in this list only: a delegate added both for good and once
        // runs twice in the next dispatch.
        if (listener && std::ranges::find(_onceListeners, listener) == _onceListeners.end()) {
            _onceListeners.push_back(listener);
        }
        return;
    }
    Drop(_listeners, isGone);
    if (listener && (!_listeners || std::ranges::find(*_listeners, listener) == _listeners->end())) {
        auto listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        listeners->push_back(listener);
        _listeners = std::move(listeners);
    }
}

void EventBase::Erase(const DelegateBase& listener) {
    const auto isSame = [&](const DelegateBase& known) { return known == listener; };
    Drop(_listeners, isSame);
    Drop(_onceListeners, isSame);
}

void EventBase::Raise(DelegateBase::Arguments arguments) {
    const std::shared_ptr<const Listeners> listeners = _listeners;
    // Emptied before the first call, so a nested dispatch does not run these again and one added
    // meanwhile waits for the next. No member is read after this line, which lets a listener
    // destroy the event.
    const Listeners onceListeners = std::exchange(_onceListeners, {});
    const auto call = [&](const DelegateBase& listener) {
        Guarded("A listener failed", [&] { listener.Call(arguments); });
    };
    if (listeners) {
        std::ranges::for_each(*listeners, call);
    }
    std::ranges::for_each(onceListeners, call);
}

}  // namespace tarnwick
