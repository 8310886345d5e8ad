#pragma once

#include <memory>

#include "engine/event/ref.h"

namespace tarnwick {

/// A shared object of any class. It comes back out as the class it went in as, or, if it is `Tracked`, as any of its
/// bases, interfaces and derived classes.
class AnyPtr {
public:
    AnyPtr() = default;
    AnyPtr(std::nullptr_t) {}
    template <class T>
    AnyPtr(const std::shared_ptr<T>& object) : _object(object), _type(TypeId::Of<T>()) {
        if constexpr (std::is_polymorphic_v<T>) {
            _tracked = dynamic_cast<Tracked*>(object.get());
        }
    }

    explicit operator bool() const { return _object != nullptr; }

    /// Null when empty or of another class.
    template <class T>
    std::shared_ptr<T> As() const {
        if (_type == TypeId::Of<T>()) {
            return std::static_pointer_cast<T>(_object);
        }
        T* cast = dynamic_cast<T*>(_tracked);
        return cast ? std::shared_ptr<T>(_object, cast) : nullptr;
    }

    /// Throws when empty or of another class.
    template <class T>
    T& Get() const {
        T* object = As<T>().get();
        return object ? *object : throw MissingObjectError(TypeName<T>());
    }

    /// Whether both are the same object.
    friend bool operator==(const AnyPtr& a, const AnyPtr& b) { return a.Identity() == b.Identity(); }

private:
    const void* Identity() const { return _tracked ? _tracked : _object.get(); }

    std::shared_ptr<void> _object;
    TypeId _type = TypeId::Of<void>();
    Tracked* _tracked = nullptr;
};

}  // namespace tarnwick
