#pragma once

#include <vector>

#include "di/inject.h"
#include "engine/event/event.h"

namespace tarnwick {

/// The values of one dispatch, which the commands it runs receive by type.
using Payload = std::vector<std::pair<TypeId, Dependency>>;

/// The side of a signal that command binders see.
class CommandTrigger {
public:
    virtual ~CommandTrigger() = default;

    Event<Payload>& BoundChains() { return _boundChains; }
    /// Drops the listeners, which may own commands that own the signal.
    virtual void Disconnect() = 0;

protected:
    Event<Payload> _boundChains;
};

/// An event that commands can be bound to: `struct StartCaseSignal : Signal<std::string> {};`.
/// A dispatch calls the listeners, then the one-time listeners, then the bound commands of every context.
template <class... Args>
class Signal : public Event<Args...>, public CommandTrigger {
public:
    void Dispatch(Args... args) {
        Event<Payload> chains = _boundChains;
        Event<Args...>::Dispatch(args...);
        if (chains.HasListeners()) {
            chains.Dispatch(
                {{TypeId::Of<std::remove_pointer_t<decltype(Dependency::KeyOf(args))>>(), Dependency::Of(args)}...});
        }
    }

    void Disconnect() override { this->Clear(); }
};

}  // namespace tarnwick
