#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/record.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {

class Component;

/// The closed table of the components and records that data may name. The run's is `Engine::Get<TypeRegistry>()`.
class TypeRegistry {
public:
    /// Each type is a `Component` or a `Record`, and is known by its class name.
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeName<Types>()), ...);
    }

    template <class T>
    void AddAs(std::string_view name) {
        if constexpr (std::is_base_of_v<Record, T>) {
            AddRecord(name, []() -> Record* { return new T(); });
        } else {
            AddComponent(name, []() -> Component* { return new T(); });
        }
    }

    /// Null for an unknown name. "Some.Namespace.Name, Module" means "Name".
    std::shared_ptr<Record> CreateRecord(std::string_view name) const;
    std::unique_ptr<Component> CreateComponent(std::string_view name) const;

    /// The class name in a full one.
    static std::string_view ShortName(std::string_view fullName);

private:
    // Bare pointers, wrapped at once by the two Create functions: a smart pointer for each type is slow to compile.
    using RecordFactory = Record* (*)();
    using ComponentFactory = Component* (*)();

    void AddRecord(std::string_view name, RecordFactory factory);
    void AddComponent(std::string_view name, ComponentFactory factory);

    std::map<std::string, RecordFactory, std::less<>> _records;
    std::map<std::string, ComponentFactory, std::less<>> _components;
};

}  // namespace tarnwick
