#pragma once

#include <string_view>

#include "config/static_data/entity.h"
#include "engine/reflect/dialect.h"

namespace tarnwick {

/// The format of the static data: keys are written in lower case and read in any, and nulls count as absent.
namespace DatabaseSerialization {

JsonDialect SerializerSettings();

}  // namespace DatabaseSerialization

/// The components of one type.
struct ComponentTable {
    std::string_view Name;
    /// The type is known by its name alone, because it belongs to the feature that uses it.
    std::string_view ComponentType;
    Entity::ComponentList Rows;
};

/// The components of the static data, one table for each type.
struct ComponentTableCollection {
    ComponentTableCollection();
    void Describe(Fields& fields);

    std::vector<ComponentTable> Tables;
};

/// The static data as it is authored: entities that name their components by id.
class StaticDB {
public:
    /// Reads a document and runs `Init`.
    static StaticDB Parse(std::string_view json);

    void Describe(Fields& fields);
    /// Gives each component to the first entity that names it, and drops the ids that remain unresolved.
    /// Throws for a missing or repeated id.
    void Init();
    /// Also enters the entity's components in their tables.
    void AddEntity(const std::shared_ptr<Entity>& entity);
    void AddEntities(const std::vector<std::shared_ptr<Entity>>& entities);

    std::vector<std::shared_ptr<Entity>> Entities;
    ComponentTableCollection Components;

private:
    bool _initialized = false;
};

}  // namespace tarnwick
