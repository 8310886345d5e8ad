#pragma once

#include <memory>
#include <vector>

#include "engine/event/delegate.h"

namespace tarnwick {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    /// Whether a permanent listener is alive.
    bool HasListeners() const;
    /// Removes every listener of one owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear();

protected:
    void Insert(const DelegateBase& listener, bool once);
    void Erase(const DelegateBase& listener);
    void Raise(DelegateBase::Arguments arguments);
    /// A copy of the permanent listeners, in the order added.
    std::vector<DelegateBase> PermanentListeners() const {
        return _listeners ? *_listeners : std::vector<DelegateBase>{};
    }

private:
    using Listeners = std::vector<DelegateBase>;

    /// Shared with the dispatches under way, each of which goes on with the list as it began with; a change makes a
    /// new list. So a dispatch, which each phase of every frame is, copies no listener. Null while there is none.
    std::shared_ptr<const Listeners> _listeners;
    Listeners _onceListeners;
};

/// A list of listeners. Adding one twice does nothing, and each disappears with its owner.
///
/// A dispatch calls the permanent listeners in the order added, then the one-time listeners. It works on a snapshot,
/// so listeners may add, remove, dispatch again or destroy the event. An exception ends one listener and is logged.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = Delegate<Args...>;

    void Add(const Listener& listener) { Insert(listener, false); }
    void AddOnce(const Listener& listener) { Insert(listener, true); }
    /// Removes it whether it was added for good or once.
    void Remove(const Listener& listener) { Erase(listener); }

    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        Add(Listener(owner, std::move(callback)));
    }
    template <class Owner, class Callback>
    void AddOnce(Owner* owner, Callback callback) {
        AddOnce(Listener(owner, std::move(callback)));
    }
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) {
        Remove(Listener(owner, method));
    }

    /// Takes copies, because a listener may change whatever the caller passed.
    void Dispatch(Args... args) {
        const void* arguments[] = {std::addressof(args)..., nullptr};
        Raise(arguments);
    }
};

}  // namespace tarnwick
