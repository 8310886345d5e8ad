#pragma once

#include <string>
#include <vector>

#include "di/signal.h"

namespace tarnwick {

/// How to make and handle a class whose type is otherwise forgotten. It is a constant, so a binding compiles quickly.
struct Recipe {
    void* (*create)();
    std::shared_ptr<void> (*own)(void*);
    InjectionTarget* (*asTarget)(void*);
    CommandTrigger* (*asTrigger)(void*);
};

namespace detail {

template <class From, class To>
To* CastIfRelated(void* object) {
    if constexpr (std::is_convertible_v<From*, To*>) {
        return static_cast<From*>(object);
    } else if constexpr (std::is_polymorphic_v<From>) {
        return dynamic_cast<To*>(static_cast<From*>(object));
    } else {
        return nullptr;
    }
}

std::shared_ptr<void> Own(void* object, void (*destroy)(void*));

/// A `shared_ptr` of the class itself is slow to compile, so only classes that share themselves get one.
template <class T>
std::shared_ptr<void> Own(void* object) {
    if constexpr (requires(T& self) { self.weak_from_this(); }) {
        return std::shared_ptr<T>(static_cast<T*>(object));
    } else {
        return Own(object, [](void* doomed) { delete static_cast<T*>(doomed); });
    }
}

}  // namespace detail

template <class T>
inline constexpr Recipe kRecipe{[]() -> void* { return new T(); }, &detail::Own<T>,
                                &detail::CastIfRelated<T, InjectionTarget>, &detail::CastIfRelated<T, CommandTrigger>};

/// A type under which an implementation is asked for.
struct BindingKey {
    TypeId type;
    void* (*fromImplementation)(void*);

    template <class Key, class Implementation>
    static BindingKey Of() {
        return {TypeId::Of<Key>(),
                [](void* object) -> void* { return static_cast<Key*>(static_cast<Implementation*>(object)); }};
    }
};

/// One entry of an injector. All its keys answer with the same instance.
struct Binding {
    enum class Kind { Value, Singleton, Factory };

    Kind kind = Kind::Value;
    std::vector<BindingKey> keys;
    std::string name;
    const Recipe* recipe = nullptr;
    /// Classes that get this binding in place of the general one.
    std::vector<std::string_view> suppliedTo;
    bool isCrossContext = false;
    bool isWeak = false;
    /// The injector that made the binding, which injects its instance whoever asks first.
    std::weak_ptr<Injector> boundBy;

    Dependency instance;
    InjectionTarget* target = nullptr;
    CommandTrigger* trigger = nullptr;
    bool isInjected = false;
};

}  // namespace tarnwick
