#pragma once

#include <optional>

#include "di/command_binder.h"
#include "di/mediation_binder.h"

namespace tarnwick {

/// A binding text is malformed or names an unknown type.
class BindingTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The closed table of the classes that binding texts may name. The run's is `Engine::Get<BindableTypes>()`.
class BindableTypes {
public:
    /// What a name can stand for; only what fits its class is set.
    struct Entry {
        TypeId type;
        const Recipe* recipe = nullptr;
        std::vector<BindingKey> keys;
        std::optional<CommandType> command;
        MediationBinder::Factory mediator = nullptr;
        const std::type_info* view = nullptr;
    };

    /// Commands, mediators, views, signals and classes that are bound to themselves.
    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    /// A class and the interfaces that it may be bound under.
    template <class T, class... Interfaces>
    void AddImplementation() {
        Entry& entry = Declare(TypeId::Of<T>());
        entry.recipe = &kRecipe<T>;
        entry.keys = {BindingKey::Of<T, T>(), BindingKey::Of<Interfaces, T>()...};
        (Declare(TypeId::Of<Interfaces>()), ...);
    }

    /// A dotted name means its last segment. Null for an unknown one.
    const Entry* Find(std::string_view name) const;
    /// Throws `BindingTextError` for an unknown name.
    const Entry& At(std::string_view name) const;

private:
    template <class T>
    void AddOne() {
        if constexpr (std::is_base_of_v<Command, T>) {
            Declare(TypeId::Of<T>()).command = CommandType::Of<T>();
        } else if constexpr (std::is_base_of_v<Mediator, T>) {
            Declare(TypeId::Of<T>()).mediator = &MediationBinder::Make<T>;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            Declare(TypeId::Of<T>()).view = &typeid(T);
        } else {
            AddImplementation<T>();
        }
    }

    Entry& Declare(TypeId type);

    std::map<std::string_view, Entry> _entries;
};

}  // namespace tarnwick
