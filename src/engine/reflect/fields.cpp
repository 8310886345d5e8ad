/*
 * Stores the rules for each described value of a live object and applies them as that value passes
 * to or from JSON. The chained setters only record a rule; reading, key lookup and the checks for
 * omission or need act on it later. A field reaches its value through a member pointer and its
 * type's functions, or through a property's accessors.
 */
#include "engine/reflect/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/names.h"

namespace tarnwick {
namespace {

bool IsEmptyContainer(const Json& json) {
    return (json.IsArray() || json.IsObject()) && json.Size() == 0;
}

bool IsZero(const Json& json) {
    return json == 0 || json == false || json == "" || IsEmptyContainer(json);
}

}  // namespace

Field::Field(std::string_view name, const FieldType& type, void* member) : _name(name), _type(&type), _member(member) {}

Field& Field::Optional() {
    _optional = true;
    return *this;
}

Field& Field::Required() {
    _required = true;
    return *this;
}

Field& Field::OmitDefault() {
    _omitDefault = true;
    return *this;
}

Field& Field::Default(Json value) {
    _default = std::move(value);
    return *this;
}

Field& Field::AlwaysWrite() {
    _alwaysWrite = true;
    return *this;
}

Field& Field::ReadFirst() {
    _readFirst = true;
    return *this;
}

Field& Field::Key(std::string_view key) {
    _key = key;
    return *this;
}

Field& Field::Alias(std::string_view key) {
    _alias = key;
    return *this;
}

Field& Field::Range(std::int64_t lowest, std::int64_t highest) {
    _range.emplace(lowest, highest);
    return *this;
}

Field& Field::Fallback(Json value) {
    _fallback = std::move(value);
    return *this;
}

Json Field::Get() const {
    JsonWriter writer;
    return Write(writer);
}

void Field::Set(const Json& value) const {
    JsonReader reader(JsonDialect{.Source = JsonSource::PlayerCopy});
    Read(value, reader);
}

void Field::Read(const Json& json, JsonReader& reader) const {
    if (_member && _range) {
        const std::int64_t value = detail::ReadInteger(json, _range->first, static_cast<std::uint64_t>(_range->second),
                                                       reader.Dialect().Source);
        _type->Read(_member, Json(value), reader);
    } else if (_member) {
        // The reader's list spans its whole run, so only growth during this read shows that the
        // value was refused. The field's name stays listed even after the fallback is read.
        const std::size_t keptBefore = reader.KeptFields().size();
        _type->Read(_member, json, reader);
        if (!_fallback.IsNull() && reader.KeptFields().size() > keptBefore) {
            _type->Read(_member, _fallback, reader);
        }
    } else if (_setter) {
        // A computed property has no setter, so its JSON is ignored.
        _setter(json, reader);
    }
}

Json Field::Write(JsonWriter& writer) const {
    return _member ? _type->Write(_member, writer) : _getter(writer);
}

std::string Field::KeyIn(const JsonDialect& dialect) const {
    const std::string& key = _key.empty() ? _name : _key;
    return dialect.RenameKey ? dialect.RenameKey(key) : key;
}

bool Field::IsLeftOut(const Json& written, const JsonDialect& dialect) const {
    // This comes first so that it overrides the null, empty and default rules below.
    if (_alwaysWrite) {
        return false;
    }
    if (written.IsNull() && dialect.IgnoreNulls) {
        return true;
    }
    if (dialect.OmitEmptyCollections && _type->Shape == ValueShape::Collection && IsEmptyContainer(written)) {
        return true;
    }
    if (!_omitDefault && !dialect.OmitDefaults) {
        return false;
    }
    // With `Default(1)`, both 1 and 1.0 are left out and 0 is written. Without a default, a plain
    // field leaves out its zero, and a field of another shape matches here only when null.
    return _default.IsNull() && _type->Shape == ValueShape::Plain ? IsZero(written) : written == _default;
}

bool Field::IsNeeded(const JsonDialect& dialect) const {
    return _required || (dialect.Strict && _type->Shape == ValueShape::Reference && !_optional);
}

Fields::Fields() = default;
Fields::Fields(Fields&& other) noexcept = default;
Fields& Fields::operator=(Fields&& other) noexcept = default;
Fields::~Fields() = default;

void Fields::OmitDefaults() {
    for (Field& field : _fields) {
        field.OmitDefault();
    }
}

const Field* Fields::Find(std::string_view name) const {
    // The whole list is searched for an exact name first, so "hp" finds "hp" even if "HP" was
    // listed earlier.
    auto field = std::ranges::find(_fields, name, &Field::Name);
    if (field == _fields.end()) {
        field = std::ranges::find_if(_fields, [&](const Field& other) { return detail::SameName(other.Name(), name); });
    }
    return field == _fields.end() ? nullptr : &*field;
}

const Field& Fields::At(std::string_view name) const {
    const Field* field = Find(name);
    return field ? *field : throw JsonError(fmt::format("unknown field \"{}\"", name));
}

Field& Fields::Add(std::string_view name, const FieldType& type, void* member) {
    // Room for a typical component's list at once, which would otherwise be moved as it grows: a scene's reading
    // describes every component it makes.
    constexpr std::size_t kTypicalCount = 16;
    if (_fields.empty()) {
        _fields.reserve(kTypicalCount);
    }
    // The constructor is private to `Field` and its friends, so the vector could not call it
    // itself. The returned reference is for immediate chaining: a later `Add` may move the fields.
    return _fields.emplace_back(Field(name, type, member));
}

void Fields::AddMethod(std::string_view name, Invoker invoker) {
    _methods.insert_or_assign(std::string(name), std::move(invoker));
}

}  // namespace tarnwick
