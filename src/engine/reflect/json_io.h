#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/dialect.h"
#include "engine/reflect/function_ref.h"
#include "engine/reflect/json.h"
#include "engine/reflect/record.h"

namespace tarnwick {

class Field;
class Tracked;

/// Follows the values that stand for something outside the document: "@path" and asset names.
class LinkResolver {
public:
    virtual ~LinkResolver() = default;

    /// Offers what the link may mean until `take` accepts one; false if it accepts none.
    virtual bool FindTarget(std::string_view link, FunctionRef<bool(Tracked&)> take) = 0;
    virtual bool FindAsset(std::string_view name, FunctionRef<bool(const std::shared_ptr<Record>&)> take) = 0;
};

/// Makes the links that a `LinkResolver` follows.
class LinkMaker {
public:
    virtual ~LinkMaker() = default;

    virtual Json LinkToTarget(Tracked& target) = 0;
    /// Null for a record that is to be written in place.
    virtual Json LinkToAsset(const std::shared_ptr<Record>& record) = 0;
};

template <class T>
struct Codec;

/// One run of reading values from JSON. Errors are `JsonError`s that name the place.
class JsonReader {
public:
    explicit JsonReader(const JsonDialect& dialect = {}, LinkResolver* links = nullptr)
        : _dialect(dialect), _links(links) {}

    template <class T>
    void Read(T& value, const Json& json) {
        Codec<T>::Read(value, json, *this);
    }

    /// Fills the fields that `describe` lists; those the object does not name keep their values.
    void ReadFields(const Json& json, FunctionRef<void(Fields&)> describe);
    /// Visits an array, which may be wrapped in "$values". Null has no items.
    void ReadItems(const Json& json, FunctionRef<void(const Json&)> read);
    /// Visits an object's members apart from "$type". Null has none.
    void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read);
    /// Follows a link; it is an error if `take` accepts nothing.
    void ReadTarget(const Json& json, const std::type_info& wanted, FunctionRef<bool(Tracked&)> take);
    /// Hands `take` the asset that a string names, or a new record of an object's "$type". False, with nothing
    /// done, for an object of the declared type.
    bool ReadNamedRecord(const Json& json, const std::type_info& declared,
                         FunctionRef<bool(const std::shared_ptr<Record>&)> take);

    /// Notes that `json` is none of the values that the field being read holds, which keeps its value instead, and
    /// logs it: a player's copy loads within range rather than as damage.
    void KeepInstead(const Json& json);
    /// The names of the fields that have kept their value so far, in the order read.
    const std::vector<std::string>& KeptFields() const { return _keptFields; }

    const JsonDialect& Dialect() const { return _dialect; }
    LinkResolver* Links() const { return _links; }

private:
    const Field* Match(const Fields& fields, const std::vector<std::string>& keys, std::string_view key) const;
    void ReadField(const Field& field, const Json& json);

    JsonDialect _dialect;
    LinkResolver* _links;
    /// The innermost field being read, if any.
    const Field* _field = nullptr;
    std::vector<std::string> _keptFields;
};

/// One run of writing values as JSON. It touches nothing shared, so workers may use it.
class JsonWriter {
public:
    explicit JsonWriter(const JsonDialect& dialect = {}, LinkMaker* links = nullptr)
        : _dialect(dialect), _links(links) {}

    template <class T>
    Json Write(const T& value) {
        return Codec<T>::Write(value, *this);
    }

    Json WriteFields(FunctionRef<void(Fields&)> describe);
    Json WriteRecord(const std::shared_ptr<Record>& record, const std::type_info& declared);
    Json WriteTarget(Tracked* target);
    /// Puts "$type" in front of an object's members, unless it is there already.
    static Json WithTypeName(Json object, const std::type_info& type);

    const JsonDialect& Dialect() const { return _dialect; }

private:
    JsonDialect _dialect;
    LinkMaker* _links;
    int _depth = 0;
};

}  // namespace tarnwick
