#pragma once

#include <concepts>
#include <stdexcept>

#include "engine/event/tracked.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

/// Something that had to exist is unset or already destroyed.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(std::string_view typeName)
        : std::runtime_error("A " + std::string(typeName) + " was used that is not set or has been destroyed") {}
};

/// A handle to a scene object, a component or anything else `Tracked`. It is false once the target is destroyed, and
/// using it then throws. Declaring one needs only a declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _life(target ? Lifeline::Watching(*target) : Lifeline()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    /// For an interface, which lives as long as the object that implements it.
    Ref(T* target, const Tracked& implementer) : _target(target), _life(Lifeline::Watching(implementer)) {}

    /// Null when empty.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) {
            return target;
        }
        throw MissingObjectError(TypeName<T>());
    }

    const Lifeline& Life() const { return _life; }

    /// The same target as another class or interface; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast._target = dynamic_cast<U*>(Get());
        cast._life = _life;
        return cast;
    }

    /// Handles of destroyed targets equal the empty handle.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace tarnwick
