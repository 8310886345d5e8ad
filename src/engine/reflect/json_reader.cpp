/*
 * Reads JSON into live objects by matching members to the fields that an object describes.
 * `ReadFields` finds the field for each key and passes it through `ReadField` to `Field::Read`,
 * whose codec may call back into the same reader for nested values. `ReadItems` and `ReadMembers`
 * add their index or key to a passing `JsonError`, so that it names the full path. Links and named
 * assets go through the resolver, if there is one.
 */
#include <fmt/format.h>

#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json_io.h"
#include "engine/reflect/names.h"
#include "engine/reflect/type_registry.h"

namespace tarnwick {

void JsonReader::ReadFields(const Json& json, FunctionRef<void(Fields&)> describe) {
    Fields fields;
    describe(fields);
    // Runs parallel to `fields.All()`: `Match` uses one index for both, so every field needs its
    // entry here.
    std::vector<std::string> keys;
    keys.reserve(fields.All().size());
    std::vector<const Field*> missing;
    for (const Field& field : fields.All()) {
        keys.push_back(field.KeyIn(_dialect));
        if (field.IsNeeded(_dialect)) {
            missing.push_back(&field);
        }
    }

    // This extra pass ignores unknown keys, since the main pass below sees every member again and
    // reports them.
    if (std::ranges::any_of(fields.All(), &Field::_readFirst)) {
        ReadMembers(json, [&](const std::string& key, const Json& member) {
            if (const Field* field = Match(fields, keys, key); field && field->_readFirst) {
                ReadField(*field, member);
            }
        });
    }
    ReadMembers(json, [&](const std::string& key, const Json& member) {
        const Field* field = Match(fields, keys, key);
        if (!field && _dialect.Strict) {
            throw JsonError(fmt::format("unknown field, not one of [{}]", fmt::join(keys, ", ")));
        }
        if (field && !field->_readFirst && !(member.IsNull() && _dialect.IgnoreNulls)) {
            ReadField(*field, member);
        }
        // A null does not satisfy a needed field, even where it was read. Fields read in the first
        // pass are struck off here too.
        if (!member.IsNull()) {
            std::erase(missing, field);
        }
    });
    // Checked last, so the other fields have already changed when this throws. Only the first
    // missing field in the described order is named.
    if (!missing.empty()) {
        throw JsonError(fmt::format("\"{}\" must be set", missing.front()->KeyIn(_dialect)));
    }
}

void JsonReader::ReadItems(const Json& json, FunctionRef<void(const Json&)> read) {
    if (json.IsNull()) {
        return;
    }
    // `Find` gives null for a plain array, which is then used as it stands.
    const Json* wrapped = json.Find("$values");
    const Json::Array& items = (wrapped ? *wrapped : json).Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            read(items[index]);
        } catch (JsonError& error) {
            error.Within(fmt::format("[{}]", index));
            // Rethrowing the caught object itself keeps its type, so a `JsonCastError` remains
            // one.
            throw;
        }
    }
}

void JsonReader::ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read) {
    if (json.IsNull()) {
        return;
    }
    for (const auto& [key, member] : json.Members()) {
        try {
            // Skipped here so that a strict dialect does not take the type name for an unknown
            // field.
            if (key != "$type") {
                read(key, member);
            }
        } catch (JsonError& error) {
            error.Within(key);
            throw;
        }
    }
}

void JsonReader::ReadTarget(const Json& json, const std::type_info& wanted, FunctionRef<bool(Tracked&)> take) {
    // Null never reaches `take`. Without a resolver, every other value is an error.
    if (!json.IsNull() && !(_links && _links->FindTarget(json.AsString(), take))) {
        throw JsonError(fmt::format("there is no {} at \"{}\"", TypeName(wanted), json.AsString()));
    }
}

bool JsonReader::ReadNamedRecord(const Json& json, const std::type_info& declared,
                                 FunctionRef<bool(const std::shared_ptr<Record>&)> take) {
    if (json.IsString() && _links) {
        if (!_links->FindAsset(json.AsString(), take)) {
            throw JsonError(fmt::format("there is no {} named \"{}\"", TypeName(declared), json.AsString()));
        }
        return true;
    }
    const Json* typeName = json.Find("$type");
    if (!typeName || TypeRegistry::ShortName(typeName->AsString()) == TypeName(declared)) {
        return false;
    }
    const std::shared_ptr<Record> record = Engine::Get<TypeRegistry>().CreateRecord(typeName->AsString());
    // `take` sees the record before its fields are read, so one that it refuses is never filled.
    if (!record || !take(record)) {
        throw JsonError(fmt::format("unknown type \"{}\" for {}", typeName->AsString(), TypeName(declared)));
    }
    Read(*record, json);
    return true;
}

void JsonReader::KeepInstead(const Json& json) {
    // No field is set when `Field::Set` starts the read, as it bypasses `ReadField`.
    const std::string name = _field ? _field->Name() : "a value";
    Log::Warning("The saved {} of \"{}\" is none that it can hold, and is passed over", json.Dump(), name);
    _keptFields.push_back(name);
}

void JsonReader::ReadField(const Field& field, const Json& json) {
    // The destructor puts the outer field back even when reading throws, so `KeepInstead` names
    // the right field after a nested read.
    struct Restore {
        const Field*& slot;
        const Field* outer;
        ~Restore() { slot = outer; }
    } restore{_field, std::exchange(_field, &field)};
    field.Read(json, *this);
}

const Field* JsonReader::Match(const Fields& fields, const std::vector<std::string>& keys, std::string_view key) const {
    const Field* nearMatch = nullptr;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const Field& field = fields.All()[index];
        if (keys[index] == key) {
            return &field;
        }
        // A field without an alias holds an empty one, which an empty key would otherwise match.
        const bool isAlias = !key.empty() && field._alias == key;
        // A near match is only remembered, because a later key may match exactly. Among near
        // matches the first listed wins.
        if (!nearMatch && (isAlias || (_dialect.IgnoreCase && detail::SameName(keys[index], key)))) {
            nearMatch = &field;
        }
    }
    return nearMatch;
}

}  // namespace tarnwick
