#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/event/ref.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/json_io.h"

namespace tarnwick {

struct Color;
struct Rect;
struct Vec2;
struct Vec3;
struct Vec4;

/// What the rules for leaving a field out need to know about its type.
enum class ValueShape {
    Plain,       ///< Its default is 0, false, "" or a record with nothing to write.
    Nullable,    ///< Its default is null.
    Collection,  ///< Its default is null, and it may be empty.
    Reference,   ///< Its default is null, and authored data must set it.
};

/// How a type is read from JSON and written. A type with `Describe(Fields&)` needs nothing more; for any other,
/// specialise this with the two functions of `CompiledCodec` and, unless it is `Plain`, a `kShape`.
template <class T>
struct Codec;

template <class T>
constexpr ValueShape ShapeOf() {
    if constexpr (requires { Codec<T>::kShape; }) {
        return Codec<T>::kShape;
    } else {
        return ValueShape::Plain;
    }
}

/// The codecs that are defined in codec.cpp.
template <class T>
struct CompiledCodec {
    static void Read(T& value, const Json& json, JsonReader& reader);
    static Json Write(const T& value, JsonWriter& writer);
};

// clang-format off
template <> struct Codec<bool> : CompiledCodec<bool> {};
template <> struct Codec<float> : CompiledCodec<float> {};
template <> struct Codec<double> : CompiledCodec<double> {};
template <> struct Codec<std::string> : CompiledCodec<std::string> {};
template <> struct Codec<Vec2> : CompiledCodec<Vec2> {};
template <> struct Codec<Vec3> : CompiledCodec<Vec3> {};
template <> struct Codec<Vec4> : CompiledCodec<Vec4> {};
template <> struct Codec<Rect> : CompiledCodec<Rect> {};
template <> struct Codec<Color> : CompiledCodec<Color> {};
// clang-format on

template <>
struct Codec<Json> : CompiledCodec<Json> {
    static constexpr ValueShape kShape = ValueShape::Nullable;
};

namespace detail {

/// An integer from `lowest` to `highest`. In a player's copy, a fraction is read toward zero, and a number beyond them
/// as the nearest of them: a save that no version of the game wrote keeps the rest of its values. Authored data
/// refuses either.
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest, JsonSource source);
/// One of the numbers that `names` lists, or any integer where it lists none. What is no such number or name is
/// refused in authored data, and in a player's copy is nothing, which leaves the member as it was.
std::optional<std::int64_t> ReadEnum(const Json& json, const EnumNames& names, JsonReader& reader);
/// The key of a map keyed by integers from `lowest` to `highest`. In a player's copy, a key that is no such integer
/// is nothing, which drops its entry: read as the nearest, it would take the place of another.
std::optional<std::int64_t> ReadIntegerKey(const std::string& name, std::int64_t lowest, std::uint64_t highest,
                                           JsonReader& reader);
[[noreturn]] void ThrowTypeNeeded(const std::type_info& declared);

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Sequence = !Map<T> && !Described<T> && requires(T& items) {
    typename T::value_type;
    items.clear();
};

}  // namespace detail

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                                   reader.Dialect().Source));
    }
    static Json Write(T value, JsonWriter&) { return value; }
};

/// Written as its number; read from its number or name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        if (const auto number = detail::ReadEnum(json, EnumNames::Of<T>(), reader)) {
            value = static_cast<T>(*number);
        }
    }
    static Json Write(T value, JsonWriter&) { return static_cast<std::int64_t>(value); }
};

template <detail::Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, JsonReader& reader) {
        reader.ReadFields(json, [&](Fields& fields) { value.Describe(fields); });
    }
    static Json Write(const T& value, JsonWriter& writer) {
        return writer.WriteFields([&](Fields& fields) { const_cast<T&>(value).Describe(fields); });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static constexpr ValueShape kShape =
        ShapeOf<T>() == ValueShape::Collection ? ValueShape::Collection : ValueShape::Nullable;

    static void Read(std::optional<T>& value, const Json& json, JsonReader& reader) {
        if (json.IsNull()) {
            value.reset();
        } else {
            reader.Read(value.emplace(), json);
        }
    }
    static Json Write(const std::optional<T>& value, JsonWriter& writer) {
        return value ? writer.Write(*value) : Json();
    }
};

/// Vectors, deques and sets. Reading replaces the items.
template <detail::Sequence T>
struct Codec<T> {
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(T& items, const Json& json, JsonReader& reader) {
        items.clear();
        reader.ReadItems(json, [&](const Json& element) {
            auto item = typename T::value_type();
            const std::size_t kept = reader.KeptFields().size();
            reader.Read(item, element);
            // An enumeration that is none of its names stands for no item.
            if (std::is_enum_v<typename T::value_type> && reader.KeptFields().size() > kept) {
                return;
            }
            if constexpr (requires { typename T::key_type; }) {
                items.insert(std::move(item));
            } else {
                items.push_back(std::move(item));
            }
        });
    }
    static Json Write(const T& items, JsonWriter& writer) {
        Json json = Json::Array();
        for (const typename T::value_type& item : items) {
            json.Push(writer.Write(item));
        }
        return json;
    }
};

template <class T, std::size_t Count>
struct Codec<std::array<T, Count>> : Codec<std::vector<T>> {
    static void Read(std::array<T, Count>& items, const Json& json, JsonReader& reader) {
        if (json.Items().size() != Count) {
            throw json.Mismatch("an array of " + std::to_string(Count));
        }
        auto next = items.begin();
        reader.ReadItems(json, [&](const Json& element) { reader.Read(*next++, element); });
    }
    static Json Write(const std::array<T, Count>& items, JsonWriter& writer) {
        return writer.Write(std::vector<T>(items.begin(), items.end()));
    }
};

/// Maps keyed by strings, integers or enumerations. Reading replaces the entries.
template <detail::Map T>
struct Codec<T> {
    using Key = typename T::key_type;
    static constexpr ValueShape kShape = ValueShape::Collection;

    static void Read(T& map, const Json& json, JsonReader& reader) {
        map.clear();
        reader.ReadMembers(json, [&](const std::string& name, const Json& member) {
            Key key{};
            if constexpr (std::integral<Key> && !std::same_as<Key, bool>) {
                const auto number = detail::ReadIntegerKey(name, std::numeric_limits<Key>::min(),
                                                           std::numeric_limits<Key>::max(), reader);
                if (!number) {
                    return;
                }
                key = static_cast<Key>(*number);
            } else {
                const std::size_t kept = reader.KeptFields().size();
                reader.Read(key, name);
                // Nor does it stand for a key.
                if (std::is_enum_v<Key> && reader.KeptFields().size() > kept) {
                    return;
                }
            }
            reader.Read(map[key], member);
        });
    }
    static Json Write(const T& map, JsonWriter& writer) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            json[WriteKey(key, writer)] = writer.Write(value);
        }
        return json;
    }

private:
    static std::string WriteKey(const Key& key, JsonWriter& writer) {
        if constexpr (NamedEnum<Key>) {
            if (!writer.Dialect().EnumKeysAsNumbers) {
                return EnumName(key);
            }
        }
        return writer.Write(key).ToString();
    }
};

/// A value written in place. A `Record` may also choose its class by "$type", and an asset is given by its name.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Mutable = std::remove_const_t<T>;
    static constexpr ValueShape kShape = ValueShape::Nullable;

    static void Read(std::shared_ptr<T>& pointer, const Json& json, JsonReader& reader) {
        if (json.IsNull()) {
            pointer = nullptr;
            return;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            const auto take = [&](const std::shared_ptr<Record>& record) {
                pointer = std::dynamic_pointer_cast<T>(record);
                return pointer != nullptr;
            };
            if (reader.ReadNamedRecord(json, typeid(T), take)) {
                return;
            }
        }
        if constexpr (std::is_default_constructible_v<T> && requires { sizeof(Codec<Mutable>); }) {
            auto value = std::make_shared<Mutable>();
            reader.Read(*value, json);
            pointer = std::move(value);
        } else {
            detail::ThrowTypeNeeded(typeid(T));
        }
    }
    static Json Write(const std::shared_ptr<T>& pointer, JsonWriter& writer) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto record = std::dynamic_pointer_cast<Record>(std::const_pointer_cast<Mutable>(pointer))) {
                return writer.WriteRecord(record, typeid(T));
            }
        }
        if constexpr (requires { sizeof(Codec<Mutable>); }) {
            return pointer ? writer.Write(*pointer) : Json();
        } else {
            return {};
        }
    }
};

/// "@path" to an object, or to its first component that is a `T`.
template <class T>
struct Codec<Ref<T>> {
    static constexpr ValueShape kShape = ValueShape::Reference;

    static void Read(Ref<T>& ref, const Json& json, JsonReader& reader) {
        ref = Ref<T>();
        reader.ReadTarget(json, typeid(T), [&](Tracked& candidate) {
            T* target = dynamic_cast<T*>(&candidate);
            ref = Ref<T>(target, candidate);
            return target != nullptr;
        });
    }
    static Json Write(const Ref<T>& ref, JsonWriter& writer) {
        return writer.WriteTarget(dynamic_cast<Tracked*>(ref.Get()));
    }
};

template <class T>
Json ToJson(const T& value, const JsonDialect& dialect = {}) {
    return JsonWriter(dialect).Write(value);
}

template <class T>
std::string ToJsonText(const T& value, const JsonDialect& dialect = {}) {
    const Json json = ToJson(value, dialect);
    return dialect.Indented ? json.DumpIndented() : json.Dump();
}

/// Fills an existing value; fields that the JSON does not name keep theirs.
template <class T>
void Populate(T& value, const Json& json, const JsonDialect& dialect = {}) {
    JsonReader(dialect).Read(value, json);
}

template <class T>
T FromJson(const Json& json, const JsonDialect& dialect = {}) {
    auto value = T();
    Populate(value, json, dialect);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, const JsonDialect& dialect = {}) {
    return FromJson<T>(Json::Parse(text), dialect);
}

}  // namespace tarnwick
