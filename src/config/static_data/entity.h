#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/reflect/record.h"

namespace tarnwick {

/// One aspect of an entity of the static data, such as its price. A component type is added to the `TypeRegistry`,
/// through which its table is read, and its `Describe` calls this one.
class ComponentBase : public Record {
public:
    /// Throws unless the name is that of a registered component type.
    static std::shared_ptr<ComponentBase> Create(std::string_view typeName);

    void Describe(Fields& fields) override;

    std::string Id;
};

/// Components by their exact type and id: none is found under a base of its type.
class ComponentManager {
public:
    /// Gives a component without an id a fresh one, and replaces any of the same type and id.
    void RegisterComponent(const std::shared_ptr<ComponentBase>& component);
    std::shared_ptr<ComponentBase> GetComponent(std::type_index type, const std::string& id) const;
    std::shared_ptr<ComponentBase> GetComponent(const std::string& id) const;
    bool RemoveComponent(std::type_index type, const std::string& id);

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<ComponentBase>> _componentsByType;
};

/// Something on offer or on schedule, such as an energy pack, made of components. Look-ups by type need the exact
/// type, follow the order of `Components` and answer null when nothing fits.
class Entity {
public:
    using ComponentList = std::vector<std::shared_ptr<ComponentBase>>;

    void Describe(Fields& fields);

    void AddComponent(const std::shared_ptr<ComponentBase>& component);
    bool RemoveComponent(const std::shared_ptr<ComponentBase>& component);
    std::shared_ptr<ComponentBase> GetComponent(std::type_index type) const;
    std::shared_ptr<ComponentBase> GetComponent(const std::string& id) const;
    ComponentList GetComponents(std::type_index type) const;
    ComponentList GetComponents() const;
    /// A deep copy in which the entity and its components have fresh ids.
    std::shared_ptr<Entity> Clone() const;

    template <class T>
    std::shared_ptr<T> GetComponent() const {
        return std::static_pointer_cast<T>(GetComponent(typeid(T)));
    }

    template <class T>
    std::shared_ptr<T> CreateComponent() {
        auto component = std::make_shared<T>();
        AddComponent(component);
        return component;
    }

    template <class T>
    std::shared_ptr<T> GetOrCreateComponent() {
        const auto component = GetComponent<T>();
        return component ? component : CreateComponent<T>();
    }

    template <class T>
    bool RemoveComponent() {
        return RemoveComponent(GetComponent(typeid(T)));
    }

    std::string Id;
    std::string Name;
    /// The components' ids.
    std::vector<std::string> Components;

private:
    ComponentManager _componentManager;
};

}  // namespace tarnwick
