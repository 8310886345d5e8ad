/*
 * Makes records and components from factories kept by short class name; names pass through
 * ShortName both when added and when looked up, so full and short spellings reach the same entry.
 */
#include "engine/reflect/type_registry.h"

#include "engine/scene/component.h"

namespace tarnwick {

std::shared_ptr<Record> TypeRegistry::CreateRecord(std::string_view name) const {
    const auto entry = _records.find(ShortName(name));
    return entry == _records.end() ? nullptr : std::shared_ptr<Record>(entry->second());
}

std::unique_ptr<Component> TypeRegistry::CreateComponent(std::string_view name) const {
    const auto entry = _components.find(ShortName(name));
    return entry == _components.end() ? nullptr : std::unique_ptr<Component>(entry->second());
}

std::string_view TypeRegistry::ShortName(std::string_view fullName) {
    const std::string_view withoutModule = fullName.substr(0, fullName.find(','));
    // With no separator, npos + 1 wraps to 0 and the whole name stays; "A.B+C, M" gives "C".
    return withoutModule.substr(withoutModule.find_last_of(".+:") + 1);
}

void TypeRegistry::AddRecord(std::string_view name, RecordFactory factory) {
    // A later type with the same short name replaces the earlier one.
    _records[std::string(ShortName(name))] = factory;
}

void TypeRegistry::AddComponent(std::string_view name, ComponentFactory factory) {
    _components[std::string(ShortName(name))] = factory;
}

}  // namespace tarnwick
