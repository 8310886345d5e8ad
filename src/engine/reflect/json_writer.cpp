/*
 * Turns described fields into JSON objects, adding "$type" where the dialect asks for it.
 * WriteRecord writes a record in full only when it gets no asset link. WriteFields counts its
 * nesting in _depth, so the 61st level throws.
 */
#include <fmt/format.h>

#include "engine/reflect/fields.h"
#include "engine/reflect/json_io.h"
#include "engine/reflect/type_id.h"

namespace tarnwick {
namespace {

/// Only records that hold each other nest this deeply.
constexpr int kMaxDepth = 60;

}  // namespace

Json JsonWriter::WriteFields(FunctionRef<void(Fields&)> describe) {
    if (++_depth > kMaxDepth) {
        throw JsonError("the records refer to each other in a loop");
    }
    Fields fields;
    describe(fields);
    Json::Object members;
    for (const Field& field : fields.All()) {
        Json value = field.Write(*this);
        if (field.IsLeftOut(value, _dialect)) {
            continue;
        }
        // Wrapped as an object, the array can take a "$type" in the next step.
        if (_dialect.AllTypeNames && value.IsArray() && field._type->Shape == ValueShape::Collection) {
            value = Json::Object{{"$values", std::move(value)}};
        }
        if (_dialect.AllTypeNames && value.IsObject()) {
            value = WithTypeName(std::move(value), field.Type());
        }
        members.emplace(field.KeyIn(_dialect), std::move(value));
    }
    --_depth;
    return members;
}

Json JsonWriter::WriteRecord(const std::shared_ptr<Record>& record, const std::type_info& declared) {
    if (Json link = _links ? _links->LinkToAsset(record) : Json(); !link.IsNull()) {
        return link;
    }
    const Record& actual = *record;
    // typeid sees the dynamic type, so TypeNames alone names a record only where its class differs
    // from the declared one.
    const bool named = _dialect.AllTypeNames || (_dialect.TypeNames && typeid(actual) != declared);
    return named ? WithTypeName(Write(actual), typeid(actual)) : Write(actual);
}

Json JsonWriter::WriteTarget(Tracked* target) {
    return target && _links ? _links->LinkToTarget(*target) : Json();
}

Json JsonWriter::WithTypeName(Json object, const std::type_info& type) {
    Json::Object named{{"$type", fmt::format("Tarnwick.{}, Tarnwick", TypeName(type))}};
    // A "$type" already in the object replaces the new one, so a record that WriteRecord named
    // keeps its actual type when WriteFields names it again by the field's.
    for (auto& [key, member] : object.Members()) {
        named.insert_or_assign(key, std::move(member));
    }
    return named;
}

}  // namespace tarnwick
