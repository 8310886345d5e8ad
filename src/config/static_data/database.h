#pragma once

#include "config/static_data/entity.h"

namespace tarnwick {

class StaticDB;
struct Reference;
struct ReferenceList;

/// The entities of the static data that carry one type of component.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    /// Replaces the content.
    virtual void Load(const StaticDB& staticDB) = 0;
    /// In the authored order.
    virtual const std::vector<std::shared_ptr<Entity>>& EnumerateEntities() const = 0;
    /// Whether it holds any entity.
    virtual bool IsLoaded() const = 0;
};

/// The part of `Database` that does not depend on the component's type. Look-ups answer null when nothing fits.
class EntityDatabase : public IDatabase {
public:
    void Load(const StaticDB& staticDB) override;
    const std::vector<std::shared_ptr<Entity>>& EnumerateEntities() const override { return SortedEntities; }
    bool IsLoaded() const override { return !SortedEntities.empty(); }
    /// Throws for an id that is present.
    virtual void Add(const std::shared_ptr<Entity>& entity);

    std::shared_ptr<Entity> Get(const std::string& id) const;
    std::shared_ptr<Entity> Get(const Reference& reference) const;
    std::shared_ptr<Entity> Get(const ReferenceList& references, int index) const;

    std::map<std::string, std::shared_ptr<Entity>> Entities;
    std::vector<std::shared_ptr<Entity>> SortedEntities;

protected:
    explicit EntityDatabase(std::type_index componentType) : _componentType(componentType) {}

private:
    std::type_index _componentType;
};

/// Keeps the entities that carry a `DataT`.
template <class DataT>
class Database : public EntityDatabase {
public:
    Database() : EntityDatabase(typeid(DataT)) {}
};

}  // namespace tarnwick
