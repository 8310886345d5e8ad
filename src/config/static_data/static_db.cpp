/*
 * Turns the JSON of the static data into entities with their components attached. `Parse` reads
 * the entities and the component tables, where each table creates its rows from the type that it
 * names, and `Init` then joins the two by id. Rows stay in their tables after the join, so a
 * component is shared by its table and its entity. `AddEntity` works the other way round and
 * enters a finished entity's components in the tables.
 */
#include "config/static_data/static_db.h"

#include <fmt/core.h>

#include <set>

#include "engine/reflect/fields.h"
#include "engine/reflect/type_id.h"
#include "engine/text/unicode.h"
#include "profile/saved/currency_stack.h"

namespace tarnwick {
namespace {

/// A price below 0 pays the player for what they buy, and the purchase that it starts never ends: input stays blocked
/// and nothing is saved.
void RequireNoNegativePrice(const ComponentBase& row) {
    const auto* price = dynamic_cast<const PriceData*>(&row);
    if (!price) {
        return;
    }
    for (std::size_t index = 0; index < price->currencyPrices.size(); ++index) {
        if (const int amount = price->currencyPrices[index].amount; amount < 0) {
            JsonError error(fmt::format("the price \"{}\" is {}, below 0", price->Id, amount));
            // The place is built from the inside out: for the second price, "amount" comes first,
            // then "[1]", then "currencyPrices".
            error.Within("amount");
            error.Within(fmt::format("[{}]", index));
            error.Within("currencyPrices");
            throw error;
        }
    }
}

}  // namespace

template <>
struct Codec<ComponentTable> {
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(ComponentTable& table, const Json& json, JsonReader& reader) {
        table.Rows.clear();
        reader.ReadItems(json, [&](const Json& row) {
            // The table decides the type of the row, so the object is created and stored first and
            // its fields are read into it afterwards.
            reader.Read(*table.Rows.emplace_back(ComponentBase::Create(table.ComponentType)), row);
            RequireNoNegativePrice(*table.Rows.back());
        });
    }

    static Json Write(const ComponentTable& table, JsonWriter& writer) { return writer.Write(table.Rows); }
};

namespace {

// `isNew` is the result of the insertion that the caller has just tried, so a repeated id is one
// that the container refused.
void RequireNewId(const std::string& id, bool isNew, std::string_view kind) {
    if (id.empty() || !isNew) {
        throw std::runtime_error(fmt::format("The static data has a missing or repeated {} id \"{}\"", kind, id));
    }
}

}  // namespace

JsonDialect DatabaseSerialization::SerializerSettings() {
    return {.OmitEmptyCollections = true,
            .IgnoreNulls = true,
            .IgnoreCase = true,
            .Source = JsonSource::Authored,
            .RenameKey = Unicode::ToLower};
}

// Each pair is a table's key in the document and the component type of its rows. The type must be
// registered under exactly that name, or creating the first row throws. The names follow no single
// pattern: "EnergyConsumableTable" holds "EnergyConsumableData".
ComponentTableCollection::ComponentTableCollection()
    : Tables{
          {"InAppPurchaseDataTable", "InAppPurchaseData"},
          {"DailyRewardDataTable", "DailyRewardData"},
          {"GiftDataTable", "GiftData"},
          {"RewardDataTable", "RewardData"},
          {"EnergyPackDataTable", "EnergyPackData"},
          {"SoftCurrencyPackDataTable", "SoftCurrencyPackData"},
          {"PriceDataTable", "PriceData"},
          {"EnergyConsumableTable", "EnergyConsumableData"},
          {"LocalNotificationsDataTable", "LocalNotificationsData"},
          {"MopubAdDataTable", "MopubAdData"},
      } {}

void ComponentTableCollection::Describe(Fields& fields) {
    for (ComponentTable& table : Tables) {
        fields.Add(table.Name, table);
    }
}

StaticDB StaticDB::Parse(std::string_view json) {
    auto staticDB = FromJsonText<StaticDB>(json, DatabaseSerialization::SerializerSettings());
    staticDB.Init();
    return staticDB;
}

void StaticDB::Describe(Fields& fields) {
    fields.Add("Entities", Entities);
    fields.Add("Components", Components);
}

void StaticDB::Init() {
    if (_initialized) {
        return;
    }
    // One map serves all tables, so a component id must be unique across types and not just within
    // its own table.
    std::map<std::string, std::shared_ptr<ComponentBase>> unclaimed;
    for (const ComponentTable& table : Components.Tables) {
        for (const auto& component : table.Rows) {
            RequireNewId(component->Id, unclaimed.emplace(component->Id, component).second, "component");
        }
    }
    std::set<std::string> entityIds;
    for (const auto& entity : Entities) {
        // A null entity is treated as one with an empty id, so the check refuses it before it is
        // dereferenced below.
        const std::string entityId = entity ? entity->Id : "";
        RequireNewId(entityId, entityIds.insert(entityId).second, "entity");
        // The list is emptied first because `AddComponent` writes the ids back: from "a" and "b",
        // where no row has the id "b", only "a" remains.
        for (const std::string& id : std::exchange(entity->Components, {})) {
            // Taking the entry out of the map is what makes the first claim the only one.
            if (const auto claimed = unclaimed.extract(id)) {
                entity->AddComponent(claimed.mapped());
            }
        }
    }
    _initialized = true;
}

void StaticDB::AddEntity(const std::shared_ptr<Entity>& entity) {
    Entities.push_back(entity);
    for (const auto& component : entity->GetComponents()) {
        const ComponentBase& data = *component;
        for (ComponentTable& table : Components.Tables) {
            // A component whose type matches no table is entered nowhere here, but it stays in its
            // entity.
            if (table.ComponentType == TypeName(typeid(data))) {
                table.Rows.push_back(component);
            }
        }
    }
}

void StaticDB::AddEntities(const std::vector<std::shared_ptr<Entity>>& entities) {
    for (const auto& entity : entities) {
        AddEntity(entity);
    }
}

}  // namespace tarnwick
