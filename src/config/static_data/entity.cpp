/*
 * Builds entities out of components that are held in two places: the public `Components` list
 * keeps the ids in order, and a private manager keeps the objects under their exact type and id.
 * Adding and removing update both, while the list look-ups walk the ids and ask the manager for
 * each one. New components are made from a type name through the `TypeRegistry`, which cloning
 * also uses to get an empty object of the right type before it copies the fields over as JSON.
 */
#include "config/static_data/entity.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/crypto.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

std::shared_ptr<ComponentBase> ComponentBase::Create(std::string_view typeName) {
    // The cast gives null for a record that is not a component, so such a name ends in the error
    // below as well.
    if (auto component = std::dynamic_pointer_cast<ComponentBase>(Engine::Get<TypeRegistry>().CreateRecord(typeName))) {
        return component;
    }
    throw JsonError("unknown component type " + std::string(typeName));
}

void ComponentBase::Describe(Fields& fields) {
    fields.Add("Id", Id);
}

void ComponentManager::RegisterComponent(const std::shared_ptr<ComponentBase>& component) {
    ComponentBase& data = *component;
    if (data.Id.empty()) {
        data.Id = NewGuid();
    }
    // `typeid` of the dereferenced object is its concrete class, although the pointer is to the
    // base.
    _componentsByType[{typeid(data), data.Id}] = component;
}

std::shared_ptr<ComponentBase> ComponentManager::GetComponent(std::type_index type, const std::string& id) const {
    const auto entry = _componentsByType.find({type, id});
    return entry == _componentsByType.end() ? nullptr : entry->second;
}

std::shared_ptr<ComponentBase> ComponentManager::GetComponent(const std::string& id) const {
    // The map is sorted by type first, so an id alone takes a linear search. If two types share an
    // id, the type that sorts first wins.
    const auto entry = std::ranges::find(_componentsByType, id, [](const auto& each) { return each.first.second; });
    return entry == _componentsByType.end() ? nullptr : entry->second;
}

bool ComponentManager::RemoveComponent(std::type_index type, const std::string& id) {
    return _componentsByType.erase({type, id}) > 0;
}

void Entity::Describe(Fields& fields) {
    fields.Add("Id", Id);
    fields.Add("Name", Name);
    fields.Add("Components", Components);
}

void Entity::AddComponent(const std::shared_ptr<ComponentBase>& component) {
    // Must come before the list is touched, because it may only now give the component its id.
    _componentManager.RegisterComponent(component);
    // Adding a component under a known id replaces the object but must not list the id twice, or
    // look-ups would return it twice.
    if (std::ranges::count(Components, component->Id) == 0) {
        Components.push_back(component->Id);
    }
}

bool Entity::RemoveComponent(const std::shared_ptr<ComponentBase>& component) {
    const ComponentBase* data = component.get();
    // Null is answered with false, which lets `RemoveComponent<T>` pass on the result of a look-up
    // that found nothing.
    if (!data || !_componentManager.RemoveComponent(typeid(*data), data->Id)) {
        return false;
    }
    std::erase(Components, data->Id);
    return true;
}

std::shared_ptr<ComponentBase> Entity::GetComponent(std::type_index type) const {
    const ComponentList components = GetComponents(type);
    return components.empty() ? nullptr : components.front();
}

std::shared_ptr<ComponentBase> Entity::GetComponent(const std::string& id) const {
    return _componentManager.GetComponent(id);
}

Entity::ComponentList Entity::GetComponents(std::type_index type) const {
    ComponentList components;
    for (const std::string& id : Components) {
        // An id that belongs to another type gives null here, and the nulls are erased after the
        // loop, which leaves the order intact.
        components.push_back(_componentManager.GetComponent(type, id));
    }
    std::erase(components, nullptr);
    return components;
}

Entity::ComponentList Entity::GetComponents() const {
    ComponentList components;
    for (const std::string& id : Components) {
        components.push_back(GetComponent(id));
    }
    std::erase(components, nullptr);
    return components;
}

std::shared_ptr<Entity> Entity::Clone() const {
    auto clone = std::make_shared<Entity>();
    clone->Id = NewGuid();
    clone->Name = Name;
    for (const auto& component : GetComponents()) {
        const ComponentBase& original = *component;
        const auto copy = ComponentBase::Create(TypeName(typeid(original)));
        // This copies the original's id too, so the fresh id has to be set afterwards, and before
        // `AddComponent` files the copy under it.
        Populate(*copy, ToJson(original));
        copy->Id = NewGuid();
        clone->AddComponent(copy);
    }
    return clone;
}

}  // namespace tarnwick
