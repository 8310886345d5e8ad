/*
 * Keeps a listener's wrapper in a vector for call order, in a map by key for lookup, and in
 * _referencedHandlers for the scans, and the three must agree. AddUnique fills them together and
 * Remove clears them together, while Dispatch walks copies of the vectors and then drops the
 * one-time wrappers it has called. The accessors at the end hand out signals held in one struct
 * that the engine keeps.
 */
#include "cheats/weak_signal.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace tarnwick {
namespace {

struct DebugSignals {
    WeakSignal scanForDeadListeners;
    WeakSignal scanForLivingListeners;
    Signal<> onBreak;
};

}  // namespace

// Only the given table is checked, so one method may be both a lasting and a one-time listener; it
// then runs twice in a dispatch.
void WeakSignal::AddUnique(std::vector<std::shared_ptr<Wrapper>>& list, Handlers& table,
                           std::shared_ptr<Wrapper> wrapper) {
    if (!list.empty() && table.contains(wrapper->key)) {
        return;
    }
    table[wrapper->key] = wrapper;
    _referencedHandlers[wrapper.get()] = wrapper->target;
    list.push_back(std::move(wrapper));
}

void WeakSignal::Remove(const Key& key) {
    const auto drop = [&](std::vector<std::shared_ptr<Wrapper>>& list, Handlers& table) {
        const auto found = table.find(key);
        if (list.empty() || found == table.end()) {
            return;
        }
        // The vector and the reference map go first, since both need found->second, which
        // table.erase destroys.
        std::erase(list, found->second);
        _referencedHandlers.erase(found->second.get());
        table.erase(found);
    };
    drop(_listener, _handlers);
    drop(_onceListener, _onceHandlers);
}

void WeakSignal::Call(const Wrapper& wrapper) const {
    // A dead one-time listener is dropped at the end of the same dispatch; a dead lasting one is
    // logged at each dispatch until it is removed.
    if (wrapper.target) {
        wrapper.call();
    } else {
        Log::Error("[{}] - Accessing a dead reference.", Name());
    }
}

void WeakSignal::Dispatch() {
    // Copies: a listener may add or remove listeners.
    const auto listeners = _listener;
    const auto onceListeners = _onceListener;
    for (const auto& wrapper : listeners) {
        Call(*wrapper);
    }
    for (const auto& wrapper : onceListeners) {
        Call(*wrapper);
    }
    // A one-time listener first added during the calls is not in the copy, so it waits for the
    // next dispatch. A listener that throws skips this loop, and the one-time ones stay.
    for (const auto& wrapper : onceListeners) {
        _referencedHandlers.erase(wrapper.get());
        _onceHandlers.erase(wrapper->key);
        std::erase(_onceListener, wrapper);
    }
    Signal<>::Dispatch();
}

void WeakSignal::RemoveAllListeners() {
    _listener.clear();
    _onceListener.clear();
    _handlers.clear();
    _onceHandlers.clear();
    _referencedHandlers.clear();
    Clear();
}

void WeakSignal::ScanForLivingListeners() const {
    if (_referencedHandlers.empty()) {
        Log::Info("[{}] - Has no living listeners.", Name());
        return;
    }
    Log::Info("[{}] - Living listeners:", Name());
    for (const auto& [wrapper, target] : _referencedHandlers) {
        if (target) {
            Log::Info("<color=aqua>    > {}</color>", wrapper->targetType);
        }
    }
}

void WeakSignal::ScanForDeadListeners() const {
    // Covers both kinds of listener: two dead out of five give a red line with 2, none dead a
    // green one with 0.
    const auto dead = std::ranges::count_if(_referencedHandlers, [](const auto& entry) { return !entry.second; });
    Log::Info("<color={2}>[{0}] - Has {1} dead references.</color>", Name(), dead, dead > 0 ? "red" : "green");
}

std::string WeakSignal::Name() const {
    return std::string(TypeName(typeid(*this)));
}

WeakSignal& SignalDebugger::ScanForDeadListeners() {
    return Engine::Get<DebugSignals>().scanForDeadListeners;
}

WeakSignal& SignalDebugger::ScanForLivingListeners() {
    return Engine::Get<DebugSignals>().scanForLivingListeners;
}

Signal<>& Breaker::OnBreak() {
    return Engine::Get<DebugSignals>().onBreak;
}

}  // namespace tarnwick
