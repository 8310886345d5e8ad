/*
 * Finds and creates the table's entries, which are keyed by type name; lookups shorten the name
 * first.
 */
#include "di/bindable_types.h"

#include "engine/reflect/type_registry.h"

namespace tarnwick {

const BindableTypes::Entry* BindableTypes::Find(std::string_view name) const {
    const auto entry = _entries.find(TypeRegistry::ShortName(name));
    return entry == _entries.end() ? nullptr : &entry->second;
}

const BindableTypes::Entry& BindableTypes::At(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? *entry : throw BindingTextError("A binding names the unknown type " + std::string(name));
}

BindableTypes::Entry& BindableTypes::Declare(TypeId type) {
    // A known name keeps its entry, so a later declaration adds to it instead of replacing it.
    return _entries.try_emplace(type.Name(), Entry{type}).first->second;
}

}  // namespace tarnwick
