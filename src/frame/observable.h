#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/event/delegate.h"
#include "engine/event/ref.h"

namespace tarnwick {

/// One change of an observable value.
template <class T>
struct ObservableChangeset {
    T previousValue;
    T newValue;
    /// The observable's owner, for observers of many: `change.context.As<ISuspectModel>()`.
    Ref<Tracked> context;
};

/// A value that calls its observers, in the order of their registration, whenever it becomes different.
/// A notification works on a snapshot of the observers, and an exception from one reaches the caller of `SetValue`.
template <class T>
class Observable {
public:
    using Observer = Delegate<ObservableChangeset<T>>;

    explicit Observable(Ref<Tracked> context, T value = {}) : _context(std::move(context)), _value(std::move(value)) {}
    Observable(const Observable&) = delete;

    const T& GetValue() const { return _value; }
    void SetValue(T value) {
        if (!ValueEquals(value)) {
            T previousValue = std::exchange(_value, std::move(value));
            NotifyChange({std::move(previousValue), _value, _context});
        }
    }

    /// `(this, &Class::Method)` or an observer. Registering one twice does nothing, and it ends with its owner.
    template <class... Callback>
    void Register(Callback... callback) {
        std::erase_if(_observers, [](const Observer& known) { return !known; });
        if (const Observer observer(std::move(callback)...); std::ranges::count(_observers, observer) == 0) {
            _observers.push_back(observer);
        }
    }
    template <class... Callback>
    void Unregister(Callback... callback) {
        std::erase(_observers, Observer(std::move(callback)...));
    }

    /// Resets the value without a word, and drops the context and the observers. It stays usable.
    void Dispose() {
        _value = {};
        _context = {};
        _observers.clear();
    }

    std::string ToString() const { return fmt::format("[Observable::{}] - {}", TypeName<T>(), _value); }

private:
    bool ValueEquals(const T& other) const {
        if constexpr (std::is_floating_point_v<T>) {
            return _value == other || (std::isnan(_value) && std::isnan(other));
        } else {
            return _value == other;
        }
    }

    void NotifyChange(const ObservableChangeset<T>& change) const {
        for (const Observer& observer : std::vector(_observers)) {
            observer(change);
        }
    }

    Ref<Tracked> _context;
    T _value;
    std::vector<Observer> _observers;
};

/// A value at the start and now.
template <class T>
struct ChangeSetValue {
    T Initial{};
    T Current{};

    std::string ToString() const { return fmt::format("[{} - {}]", Initial, Current); }
};

}  // namespace tarnwick
