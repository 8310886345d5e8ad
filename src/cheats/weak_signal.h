#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "di/signal.h"
#include "engine/event/ref.h"

namespace tarnwick {

/// A parameterless signal whose own listeners are methods of objects that it holds only weakly: a listener whose
/// object has died stays as a dead entry, which the scans count, until it is removed.
///
/// A listener is keyed by its object and its method, so the same method of two objects makes two listeners.
class WeakSignal : public Signal<> {
public:
    /// A listener's identity: its object and the bytes of its method.
    using Key = std::pair<const void*, std::string>;

    /// The same method of the same object is added once.
    template <class Owner>
    void AddListener(Owner* target, void (Owner::*method)()) {
        AddUnique(_listener, _handlers, Wrap(target, method));
    }
    template <class Owner>
    void AddOnce(Owner* target, void (Owner::*method)()) {
        AddUnique(_onceListener, _onceHandlers, Wrap(target, method));
    }
    template <class Owner>
    void RemoveListener(Owner* target, void (Owner::*method)()) {
        Remove(GetCallbackHash(target, method));
    }

    /// The listeners in the order added, then the one-time ones, then those added through `Signal`'s own interface.
    void Dispatch();
    void RemoveAllListeners();
    /// The signal carries no values.
    std::vector<std::string> GetTypes() const { return {}; }

    /// Writes to the engine's log the class of every listener that is still alive.
    void ScanForLivingListeners() const;
    /// Writes to the engine's log how many listeners have died.
    void ScanForDeadListeners() const;

    std::size_t ListenerCount() const { return _listener.size(); }
    std::size_t OnceListenerCount() const { return _onceListener.size(); }
    std::size_t ReferenceCount() const { return _referencedHandlers.size(); }

private:
    struct Wrapper {
        Key key;
        Ref<Tracked> target;
        std::string targetType;
        std::function<void()> call;
    };
    using Handlers = std::map<Key, std::shared_ptr<Wrapper>>;

    template <class Owner>
    static Key GetCallbackHash(Owner* target, void (Owner::*method)()) {
        std::string bytes(sizeof(method), '\0');
        std::memcpy(bytes.data(), &method, sizeof(method));
        return {static_cast<const void*>(target), std::move(bytes)};
    }
    template <class Owner>
    std::shared_ptr<Wrapper> Wrap(Owner* target, void (Owner::*method)()) {
        auto wrapper = std::make_shared<Wrapper>();
        wrapper->key = GetCallbackHash(target, method);
        wrapper->target = Ref<Tracked>(static_cast<Tracked*>(target));
        wrapper->targetType = std::string(TypeName(typeid(*target)));
        wrapper->call = [target, method] { (target->*method)(); };
        return wrapper;
    }

    void AddUnique(std::vector<std::shared_ptr<Wrapper>>& list, Handlers& table, std::shared_ptr<Wrapper> wrapper);
    void Remove(const Key& key);
    void Call(const Wrapper& wrapper) const;
    std::string Name() const;

    std::vector<std::shared_ptr<Wrapper>> _listener;
    std::vector<std::shared_ptr<Wrapper>> _onceListener;
    Handlers _handlers;
    Handlers _onceHandlers;
    std::map<const Wrapper*, Ref<Tracked>> _referencedHandlers;
};

/// Signals that classes under suspicion may listen to, so that their listeners can be counted.
struct SignalDebugger {
    static WeakSignal& ScanForDeadListeners();
    static WeakSignal& ScanForLivingListeners();
};

/// A signal that problematic code may hook into, to stop in a debugger.
struct Breaker {
    static Signal<>& OnBreak();
};

}  // namespace tarnwick
