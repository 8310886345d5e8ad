#pragma once

#include <memory>
#include <string_view>

#include "engine/event/ref.h"

namespace tarnwick {

class InjectionSlot;
class Injector;

/// What a binding or a signal hands out: a shared object, or a component that is only watched.
struct Dependency {
    std::shared_ptr<void> pointer;
    Lifeline life;

    /// Shares a `shared_ptr`, watches a `Ref` and copies anything else. `KeyOf` is the type to inject it as.
    template <class T>
    static Dependency Of(const T& value) {
        return {std::make_shared<T>(value), {}};
    }
    template <class T>
    static Dependency Of(const std::shared_ptr<T>& object) {
        return {std::const_pointer_cast<std::remove_const_t<T>>(object), {}};
    }
    template <class T>
    static Dependency Of(const Ref<T>& object) {
        return {{std::shared_ptr<void>(), object.Get()}, object.Life()};
    }

    template <class T>
    static T* KeyOf(const T&);
    template <class T>
    static T* KeyOf(const std::shared_ptr<T>&);
    template <class T>
    static T* KeyOf(const Ref<T>&);
};

/// Lets a class declare `Inject` members. Components add it as a second base; other classes derive from `Injectable`.
class InjectionTarget {
public:
    InjectionTarget() = default;
    InjectionTarget(const InjectionTarget&) = delete;
    InjectionTarget& operator=(const InjectionTarget&) = delete;

    /// Runs once the dependencies are set.
    virtual void PostConstruct() {}
    /// Runs when the singleton is unbound or its context goes. A destructor must not use dependencies.
    virtual void Deconstruct() {}

protected:
    virtual ~InjectionTarget();

    /// The injector that injected this object; once that is gone, the one that sees only cross-context bindings.
    std::shared_ptr<Injector> GetInjector() const;
    /// Lets go of everything injected, which breaks ownership cycles.
    virtual void Sever();

private:
    friend class InjectionSlot;
    friend class Injector;

    InjectionSlot* _firstSlot = nullptr;
    InjectionSlot** _nextSlot = &_firstSlot;
    std::weak_ptr<Injector> _injector;
};

/// The base of services and models that have dependencies, listen to signals or run routines.
class Injectable : public Tracked, public InjectionTarget {};

/// The part of an injected member that does not depend on its type.
class InjectionSlot {
public:
    InjectionSlot(const InjectionSlot&) = delete;
    InjectionSlot& operator=(const InjectionSlot&) = delete;

    explicit operator bool() const { return Address() != nullptr; }

protected:
    InjectionSlot(InjectionTarget* owner, TypeId type, std::string_view name, bool isOptional);
    ~InjectionSlot();

    void* Address() const { return _value.life.IsAlive() ? _value.pointer.get() : nullptr; }
    void* CheckedAddress() const;

    Dependency _value;

private:
    friend class InjectionTarget;
    friend class Injector;

    InjectionSlot* _next = nullptr;
    TypeId _type;
    std::string_view _name;
    bool _isOptional;
};

/// A dependency, or a value of the signal that runs a command: `Inject<ICaseModel> _caseModel{this};`.
/// `T` need only be declared. A signal's `shared_ptr<T>` or `Ref<T>` arrives as `Inject<T>`. Using an empty one throws.
template <class T>
class Inject : public InjectionSlot {
public:
    /// `name` is a literal.
    explicit Inject(InjectionTarget* owner, std::string_view name = {}) : Inject(owner, name, false) {}

    T* operator->() const { return static_cast<T*>(CheckedAddress()); }
    T& operator*() const { return *operator->(); }
    /// Null when empty.
    T* Get() const { return static_cast<T*>(Address()); }
    /// To keep a shared object or pass it on.
    std::shared_ptr<T> Shared() const { return {_value.pointer, Get()}; }
    /// To keep a component or a scene object, or pass it on.
    Ref<T> AsRef() const { return Get(); }

protected:
    Inject(InjectionTarget* owner, std::string_view name, bool isOptional)
        : InjectionSlot(owner, TypeId::Of<T>(), name, isOptional) {}
};

/// A dependency that stays empty when nothing is bound.
template <class T>
class OptionalInject : public Inject<T> {
public:
    explicit OptionalInject(InjectionTarget* owner, std::string_view name = {}) : Inject<T>(owner, name, true) {}
};

}  // namespace tarnwick
