#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/fields.h"

namespace tarnwick {

/// Turns values into JSON text and back, in one dialect.
class IJsonSerializationAdapter {
public:
    virtual ~IJsonSerializationAdapter() = default;

    /// Ask for a `std::shared_ptr` or `std::optional` to tell "none" from a record with its defaults.
    template <class T>
    T JsonDecode(std::string_view text) const {
        auto value = T();
        if (!TryRead(text, [&](const Json& json, JsonReader& reader) { reader.Read(value, json); })) {
            return T();
        }
        return value;
    }

    Json JsonDecode(std::string_view text) const { return Parse(text); }

    template <class T>
    std::string JsonEncode(const T& value) const {
        return ToJsonText(value, Dialect());
    }

    /// The top level carries no "$type": its reader names the type.
    template <detail::Described T>
    std::string JsonEncode(const std::shared_ptr<T>& value) const {
        return value ? JsonEncode(*value) : "null";
    }

protected:
    using Reading = FunctionRef<void(const Json&, JsonReader&)>;

    virtual JsonDialect Dialect() const = 0;
    virtual Json Parse(std::string_view text) const;
    /// False when the document cannot be made into the wanted type; every other error is thrown.
    virtual bool TryRead(std::string_view text, Reading read) const;
};

/// Compact JSON with type names where they are needed.
class TypedJsonAdapter : public IJsonSerializationAdapter {
public:
    JsonDialect SerializerSettings{.TypeNames = true};

private:
    JsonDialect Dialect() const override { return SerializerSettings; }
};

/// Plain maps, lists and scalars through a forgiving parser. A value of the wrong type throws `JsonCastError`.
class SimpleJsonAdapter : public IJsonSerializationAdapter {
private:
    JsonDialect Dialect() const override { return {}; }
    Json Parse(std::string_view text) const override;
    bool TryRead(std::string_view text, Reading read) const override;
};

}  // namespace tarnwick
