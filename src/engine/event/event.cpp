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

}  // namespace

bool EventBase::HasListeners() const {
    return std::ranges::any_of(_listeners, [](const DelegateBase& listener) { return static_cast<bool>(listener); });
}

void EventBase::RemoveAll(const Tracked* owner) {
    const auto isOwned = [owner](const DelegateBase& listener) { return listener.IsOwnedBy(*owner); };
    Drop(_listeners, isOwned);
    Drop(_onceListeners, isOwned);
}

void EventBase::Clear() {
    const auto listeners = std::exchange(_listeners, {});
    const auto onceListeners = std::exchange(_onceListeners, {});
}

void EventBase::Insert(const DelegateBase& listener, bool once) {
    auto& listeners = once ? _onceListeners : _listeners;
    Drop(listeners, [](const DelegateBase& known) { return !known; });
    if (listener && std::ranges::find(listeners, listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void EventBase::Erase(const DelegateBase& listener) {
    const auto isSame = [&](const DelegateBase& known) { return known == listener; };
    Drop(_listeners, isSame);
    Drop(_onceListeners, isSame);
}

void EventBase::Raise(DelegateBase::Arguments arguments) {
    std::vector<DelegateBase> snapshot = _listeners;
    std::ranges::move(std::exchange(_onceListeners, {}), std::back_inserter(snapshot));
    for (const DelegateBase& listener : snapshot) {
        Guarded("A listener failed", [&] { listener.Call(arguments); });
    }
}

}  // namespace tarnwick
