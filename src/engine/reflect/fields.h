#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/reflect/codec.h"

namespace tarnwick {

/// A type's codec with the type erased, so that a field costs its class one call to compile.
struct FieldType {
    const std::type_info& Info;
    ValueShape Shape;
    void (*Read)(void* value, const Json& json, JsonReader& reader);
    Json (*Write)(const void* value, JsonWriter& writer);
    /// The names of an enumeration; null for any other type.
    const EnumNames& (*Names)();
};

namespace detail {

template <class T>
constexpr auto NamesOf() -> const EnumNames& (*)() {
    if constexpr (std::is_enum_v<T>) {
        return []() -> const EnumNames& { return EnumNames::Of<T>(); };
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <class T>
inline constexpr FieldType kFieldType{
    typeid(T), ShapeOf<T>(),
    [](void* value, const Json& json, JsonReader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    [](const void* value, JsonWriter& writer) { return Codec<T>::Write(*static_cast<const T*>(value), writer); },
    detail::NamesOf<T>()};

/// One named value of a live object, with its rules. It must not outlive that object.
class Field {
public:
    /// Authored data may leave this `Ref` unset. Fields of other types are optional anyway.
    Field& Optional();
    /// Reading fails when the key is absent or null.
    Field& Required();
    /// Not written while it has its default.
    Field& OmitDefault();
    /// The default for `OmitDefault`, where that is not the type's zero. Reading never applies it.
    Field& Default(Json value);
    /// Written even as an empty collection or with its default, whatever the dialect.
    Field& AlwaysWrite();
    /// Read before the other fields, which refine what it sets, wherever it stands in the JSON.
    Field& ReadFirst();
    /// The key in JSON, where that is not the name.
    Field& Key(std::string_view key);
    /// Another key that reading accepts.
    Field& Alias(std::string_view key);
    /// The integers that this integer field holds, where they are fewer than its type's. Authored data must lie
    /// within them, and a player's copy reads a number outside them as the nearest of them.
    Field& Range(std::int64_t lowest, std::int64_t highest);
    /// What a player's copy reads where its value is none that the field holds, in place of the value it had.
    Field& Fallback(Json value);

    const std::string& Name() const { return _name; }
    const std::type_info& Type() const { return _type->Info; }
    /// The names of an enumeration field, which `Get` gives as its number; null for a field of any other type.
    const EnumNames* Enum() const { return _type->Names ? &_type->Names() : nullptr; }
    Json Get() const;
    /// Throws `JsonCastError` if the value does not fit. Numbers and booleans may be given as text. A value that the
    /// program sets is no document: a number beyond what the field holds is set as the nearest that it holds, as in a
    /// player's copy.
    void Set(const Json& value) const;
    /// The member itself; null if it is no `T`, or a property.
    template <class T>
    T* As() const {
        return Type() == typeid(T) ? static_cast<T*>(_member) : nullptr;
    }

private:
    friend class Fields;
    friend class JsonReader;
    friend class JsonWriter;

    Field(std::string_view name, const FieldType& type, void* member);
    void Read(const Json& json, JsonReader& reader) const;
    Json Write(JsonWriter& writer) const;
    std::string KeyIn(const JsonDialect& dialect) const;
    bool IsLeftOut(const Json& written, const JsonDialect& dialect) const;
    bool IsNeeded(const JsonDialect& dialect) const;

    std::string _name;
    std::string _key;
    std::string _alias;
    const FieldType* _type;
    void* _member;
    std::function<Json(JsonWriter&)> _getter;
    std::function<void(const Json&, JsonReader&)> _setter;
    Json _default;
    std::optional<std::pair<std::int64_t, std::int64_t>> _range;
    Json _fallback;
    bool _optional = false;
    bool _required = false;
    bool _omitDefault = false;
    bool _alwaysWrite = false;
    bool _readFirst = false;
};

/// The list of its data and callable methods that an object gives in `Describe`. Scene loading, copying, every JSON
/// dialect and access by name all read this one list.
class Fields {
public:
    /// Calls a method with its argument, if it takes one, read from JSON.
    using Invoker = std::function<void(const Json& argument, JsonReader& reader)>;

    Fields();
    Fields(Fields&& other) noexcept;
    Fields& operator=(Fields&& other) noexcept;
    ~Fields();

    template <class T>
    static Fields Of(T& object) {
        Fields fields;
        object.Describe(fields);
        return fields;
    }

    template <class T>
    Field& Add(std::string_view name, T& member) {
        return Add(name, kFieldType<T>, &member);
    }

    /// A value behind accessors: `fields.Property("Text", this, &Text::GetText, &Text::SetText)`. Either may also be
    /// a lambda that takes the owner first.
    template <class Owner, class Getter, class Setter>
    Field& Property(std::string_view name, Owner* owner, Getter getter, Setter setter) {
        Field& field = Property(name, owner, getter);
        field._setter = [=](const Json& json, JsonReader& reader) {
            auto value = std::invoke(getter, *owner);
            reader.Read(value, json);
            std::invoke(setter, *owner, std::move(value));
        };
        return field;
    }

    /// A computed value: written, and ignored when read.
    template <class Owner, class Getter>
    Field& Property(std::string_view name, Owner* owner, Getter getter) {
        Field& field = Add(name, kFieldType<std::decay_t<std::invoke_result_t<Getter, Owner&>>>, nullptr);
        field._getter = [=](JsonWriter& writer) { return writer.Write(std::invoke(getter, *owner)); };
        return field;
    }

    /// Lets messages, authored events and animation clips call a method by name.
    template <class Owner, class Base, class Result>
    void Method(std::string_view name, Owner* owner, Result (Base::*method)()) {
        AddMethod(name, [=](const Json&, JsonReader&) { (owner->*method)(); });
    }

    template <class Owner, class Base, class Result, class Argument>
    void Method(std::string_view name, Owner* owner, Result (Base::*method)(Argument)) {
        AddMethod(name, [=](const Json& json, JsonReader& reader) {
            auto argument = std::decay_t<Argument>();
            reader.Read(argument, json);
            (owner->*method)(argument);
        });
    }

    /// Marks every field listed so far `OmitDefault`.
    void OmitDefaults();

    const std::vector<Field>& All() const { return _fields; }
    /// Null if there is none. An exact match wins over one in another letter case.
    const Field* Find(std::string_view name) const;
    /// As `Find`, but throws `JsonError` if there is none.
    const Field& At(std::string_view name) const;
    const Invoker* FindMethod(std::string_view name) const { return _methods.Find(name); }

private:
    Field& Add(std::string_view name, const FieldType& type, void* member);
    void AddMethod(std::string_view name, Invoker invoker);

    std::vector<Field> _fields;
    OrderedMap<std::string, Invoker> _methods;
};

}  // namespace tarnwick
