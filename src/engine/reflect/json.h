#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/reflect/ordered_map.h"

namespace tarnwick {

/// Malformed JSON, or JSON that breaks a rule of what is being read. The message starts with the place.
class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem);

    /// Puts the enclosing member or "[index]" in front of the place, while the error travels outwards.
    void Within(std::string_view step);
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _problem;
    std::string _place;
    std::string _message;
};

/// A well-formed value that cannot be turned into the wanted type.
class JsonCastError : public JsonError {
public:
    using JsonError::JsonError;
};

/// A JSON value whose objects keep their order. It also serves wherever a value may be of any plain type.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Comments are allowed. Throws `JsonError`, naming the line and column.
    static Json Parse(std::string_view text);
    std::string Dump() const;
    /// Two blanks a level, one member or item a line.
    std::string DumpIndented() const;
    /// For people: a string without its quotes, "True" or "False", nothing for null, otherwise as `Dump`.
    std::string ToString() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// An integer or a fraction.
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These throw `JsonCastError` for a value of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;
    /// Null when the member is absent or this is no object.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// An absent member reads as a null value.
    const Json& operator[](std::string_view key) const;
    /// Adds the member when absent; a null value becomes an object first.
    Json& operator[](std::string_view key);
    /// A null value becomes an array first.
    void Push(Json item);

    /// Numbers compare by value, whether integer or not.
    bool operator==(const Json& other) const;

    /// The error for finding this value where `wanted` ("a number") should be.
    JsonCastError Mismatch(std::string_view wanted) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

/// JSON text in which every character beyond ASCII is written as an escape, so that it means the same in ASCII alone.
/// A byte that is no part of UTF-8 becomes U+FFFD.
std::string JsonToAscii(std::string_view text);

}  // namespace tarnwick
