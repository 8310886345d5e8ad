/*
 * Turns JSON into basic values, vectors, rectangles, colours, integers and enumerations, and
 * writes those that CompiledCodec covers back. The templates of codec.h call in through
 * CompiledCodec and the functions in detail, passing the limits or names of the concrete type. An
 * integer or enumeration value that does not fit throws in authored data, while in a player's copy
 * it is clamped, cut toward zero or handed to KeepInstead. Floating-point values are clamped
 * whatever the source.
 */
#include "engine/reflect/codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/reflect/named_colors.h"
#include "engine/reflect/names.h"

namespace tarnwick {
namespace {

/// One number of a vector, a rectangle or a colour.
struct Part {
    std::string_view Name;
    float* Value;
};

// The order of the parts is the order of the numbers in a JSON array, both read and written, so
// changing it changes what stored arrays mean.
std::array<Part, 2> PartsOf(Vec2& v) {
    return {{{"x", &v.x}, {"y", &v.y}}};
}

std::array<Part, 3> PartsOf(Vec3& v) {
    return {{{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}};
}

std::array<Part, 4> PartsOf(Vec4& v) {
    return {{{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}};
}

std::array<Part, 4> PartsOf(Rect& r) {
    return {{{"xMin", &r.min.x}, {"yMin", &r.min.y}, {"xMax", &r.max.x}, {"yMax", &r.max.y}}};
}

std::array<Part, 4> PartsOf(Color& c) {
    return {{{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}};
}

/// A number beyond what the type holds, an infinity among them, is held as the nearest that it holds: the writer
/// writes finite numbers only, and what is read must be written and read again as it was.
template <class T>
T ReadFloating(const Json& json, double value) {
    if (std::isnan(value)) {
        throw json.Mismatch("a number");
    }
    // The clamp is done in double, before the cast: 1e300 read for a float becomes the largest
    // float, about 3.4e38, where casting it directly would be undefined.
    constexpr double kLargest = std::numeric_limits<T>::max();
    return static_cast<T>(std::clamp(value, -kLargest, kLargest));
}

/// The whole part of a number, or the nearest 64-bit integer to a number beyond them all.
std::int64_t TowardZero(const Json& json, double value) {
    if (std::isnan(value)) {
        throw json.Mismatch("an integer");
    }
    // 2^63 is one more than the largest std::int64_t and is exact as a double, while that largest
    // integer is not. So the upper test uses >=, and -2^63, which does fit, passes the lower one.
    constexpr double kBeyond = 0x1p63;
    if (value >= kBeyond) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return value < -kBeyond ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(value);
}

double ReadDouble(const Json& json) {
    const auto parsed = json.IsString() ? detail::ParseWhole<double>(json.AsString()) : std::nullopt;
    return parsed ? *parsed : json.AsDouble();
}

/// An array may leave out a depth or an opacity, which then keeps its value.
template <class T>
void ReadParts(T& value, const Json& json) {
    const auto parts = PartsOf(value);
    if (json.IsObject()) {
        for (const Part& part : parts) {
            if (const Json* member = json.Find(part.Name)) {
                *part.Value = ReadFloating<float>(*member, member->AsDouble());
            }
        }
        return;
    }
    // [1, 2] fills x and y of a Vec3 and leaves z; three numbers leave the a of a Color. A Vec4 or
    // a Rect needs all four.
    constexpr bool kLastIsOptional = std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;
    if (json.Size() != parts.size() && !(kLastIsOptional && json.Size() == parts.size() - 1)) {
        throw json.Mismatch(fmt::format("an array of {} numbers", parts.size()));
    }
    for (std::size_t index = 0; index < json.Size(); ++index) {
        const Json& item = json.Items()[index];
        *parts[index].Value = ReadFloating<float>(item, item.AsDouble());
    }
}

Color ReadColor(const std::string& text) {
    // Stays empty when Find is not set, so that any text without a leading # is then refused
    // below.
    std::optional<Color> color;
    if (text.starts_with('#')) {
        color = Color::FromHex(text);
    } else if (const auto& find = Engine::Get<NamedColors>().Find) {
        color = find(text);
    }
    return color ? *color : throw JsonCastError(fmt::format("unknown colour \"{}\"", text));
}

bool ReadBool(const Json& json) {
    if (!json.IsString()) {
        return json.AsBool();
    }
    const bool isTrue = detail::SameName(json.AsString(), "true");
    return isTrue || detail::SameName(json.AsString(), "false") ? isTrue : throw json.Mismatch("true or false");
}

/// A value of authored data that is of the kind its member holds, but none that it can hold. Unlike a value of another
/// kind, which may tell that the document is another, it reaches whoever reads the document, with its place.
JsonError Refusal(const Json& json, std::string_view wanted) {
    return JsonError(json.Mismatch(wanted).what());
}

JsonError UnknownName(const Json& json, const EnumNames& names) {
    if (names.Entries().empty()) {
        return Refusal(json, "an integer");
    }
    std::vector<std::string_view> known;
    for (const EnumNames::Entry& entry : names.Entries()) {
        known.push_back(entry.Name);
    }
    const std::string value = json.IsString() ? fmt::format("\"{}\"", json.AsString()) : json.Dump();
    return JsonError(fmt::format("{} is none of [{}]", value, fmt::join(known, ", ")));
}

}  // namespace

template <class T>
void CompiledCodec<T>::Read(T& value, const Json& json, JsonReader&) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = ReadFloating<T>(json, ReadDouble(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Only arrays and objects are refused; whatever else comes is taken as the text that
        // ToString gives.
        value = json.IsArray() || json.IsObject() ? throw json.Mismatch("a string") : json.ToString();
    } else {
        if constexpr (std::is_same_v<T, Color>) {
            if (json.IsString()) {
                value = ReadColor(json.AsString());
                return;
            }
        }
        ReadParts(value, json);
    }
}

template <class T>
Json CompiledCodec<T>::Write(const T& value, JsonWriter&) {
    if constexpr (requires(T& mutableValue) { PartsOf(mutableValue); }) {
        T copy = value;
        Json numbers;
        for (const Part& part : PartsOf(copy)) {
            numbers.Push(*part.Value);
        }
        return numbers;
    } else {
        return value;
    }
}

template struct CompiledCodec<bool>;
template struct CompiledCodec<float>;
template struct CompiledCodec<double>;
template struct CompiledCodec<std::string>;
template struct CompiledCodec<Json>;
template struct CompiledCodec<Vec2>;
template struct CompiledCodec<Vec3>;
template struct CompiledCodec<Vec4>;
template struct CompiledCodec<Rect>;
template struct CompiledCodec<Color>;

namespace detail {

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest, JsonSource source) {
    const bool isAuthored = source == JsonSource::Authored;
    const auto parsed = json.IsString() ? ParseWhole<std::int64_t>(json.AsString()) : std::nullopt;
    std::int64_t value = 0;
    if (parsed) {
        value = *parsed;
    } else if (!json.IsNumber() || json.IsInteger()) {
        value = json.AsInt64();
    } else if (isAuthored) {
        const double number = json.AsDouble();
        // 3.0 passes as 3 and 3.5 is refused. NaN is caught by the first test, as it equals
        // nothing, and infinity by the second; both must be stopped before the cast, which is
        // undefined for them.
        if (std::trunc(number) != number || std::abs(number) >= 0x1p63) {
            throw Refusal(json, "an integer");
        }
        value = static_cast<std::int64_t>(number);
    } else {
        value = TowardZero(json, json.AsDouble());
    }
    // The limit passed in may be the largest std::uint64_t, which the signed value cannot reach,
    // so it is capped at 2^63 - 1. For an unsigned 8-bit member top is 255: 300 is refused in
    // authored data and becomes 255 in a player's copy.
    const auto top =
        static_cast<std::int64_t>(std::min<std::uint64_t>(highest, std::numeric_limits<std::int64_t>::max()));
    if (isAuthored && (value < lowest || value > top)) {
        throw Refusal(json, fmt::format("an integer from {} to {}", lowest, highest));
    }
    return std::clamp(value, lowest, top);
}

std::optional<std::int64_t> ReadIntegerKey(const std::string& name, std::int64_t lowest, std::uint64_t highest,
                                           JsonReader& reader) {
    const Json json(name);
    if (reader.Dialect().Source == JsonSource::Authored) {
        return ReadInteger(json, lowest, highest, JsonSource::Authored);
    }
    const auto number = ParseWhole<std::int64_t>(name);
    // The cast to unsigned waits until the number is known not to be negative: a -1, which a
    // signed 8-bit key allows, would otherwise turn into 2^64 - 1 and exceed the highest.
    if (!number || *number < lowest || (*number >= 0 && static_cast<std::uint64_t>(*number) > highest)) {
        reader.KeepInstead(json);
        return std::nullopt;
    }
    return number;
}

std::optional<std::int64_t> ReadEnum(const Json& json, const EnumNames& names, JsonReader& reader) {
    std::optional<std::int64_t> number;
    if (json.IsString()) {
        number = names.Parse(json.AsString());
    } else if (json.IsNumber() && !json.IsInteger()) {
        const double value = json.AsDouble();
        if (std::trunc(value) == value && std::abs(value) < 0x1p63) {
            number = static_cast<std::int64_t>(value);
        }
    } else {
        number = json.AsInt64();
    }
    // Parse also accepts digits, so a number that came from text is checked against the list as
    // well: with 0 to 3 listed, "7" parses but is not accepted.
    const bool isNamed =
        number && (names.Entries().empty() ||
                   std::ranges::find(names.Entries(), *number, &EnumNames::Entry::Number) != names.Entries().end());
    if (isNamed) {
        return number;
    }
    if (reader.Dialect().Source == JsonSource::Authored) {
        throw UnknownName(json, names);
    }
    // The collection codecs compare the count of kept fields before and after a read to notice
    // this, and then add no item.
    reader.KeepInstead(json);
    return std::nullopt;
}

// Reached for a shared pointer when no named record was taken and the class has no default
// constructor or no codec, so that nothing can be built in its place.
void ThrowTypeNeeded(const std::type_info& declared) {
    throw JsonError(fmt::format("\"$type\" must say which kind of {} this is", TypeName(declared)));
}

}  // namespace detail
}  // namespace tarnwick
