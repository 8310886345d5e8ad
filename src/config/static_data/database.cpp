/*
 * Picks from the static data the entities that have this database's component type, and finds them
 * by id, by reference or by position in a reference list.
 */
#include "config/static_data/database.h"

#include <stdexcept>

#include "config/static_data/static_db.h"
#include "content/reference_descriptors.h"

namespace tarnwick {

void EntityDatabase::Load(const StaticDB& staticDB) {
    Entities.clear();
    SortedEntities.clear();
    for (const auto& entity : staticDB.Entities) {
        if (entity->GetComponent(_componentType)) {
            Add(entity);
        }
    }
}

void EntityDatabase::Add(const std::shared_ptr<Entity>& entity) {
    // `emplace` keeps the existing entity on a duplicate id, and the throw comes before the list
    // grows, so map and list stay in step.
    if (!Entities.emplace(entity->Id, entity).second) {
        throw std::invalid_argument("The database already has the entity \"" + entity->Id + "\"");
    }
    SortedEntities.push_back(entity);
}

std::shared_ptr<Entity> EntityDatabase::Get(const std::string& id) const {
    return Entities.contains(id) ? Entities.at(id) : nullptr;
}

std::shared_ptr<Entity> EntityDatabase::Get(const Reference& reference) const {
    return Get(reference.ReferenceId);
}

std::shared_ptr<Entity> EntityDatabase::Get(const ReferenceList& references, int index) const {
    // An index out of range gives null, just like an unknown id.
    return index >= 0 && index < std::ssize(references.ReferenceIds) ? Get(references.ReferenceIds[index]) : nullptr;
}

}  // namespace tarnwick
