/*
 * Implements a JSON value as a variant whose empty state is null, together with the errors raised
 * when a value is not of the wanted kind. The `Is` methods test the stored kind, and the `As`
 * methods, `Items` and `Members` build on them, throwing what `Mismatch` returns. An error gains
 * its place step by step as callers pass it outwards through `Within`.
 */
#include "engine/reflect/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace tarnwick {
namespace {

// A plain cast would turn 0.1f into 0.10000000149011612. Printing the shortest digits, "0.1", and
// parsing them as a double gives 0.1 instead.
double WidenByDigits(float value) {
    const std::string digits = fmt::to_string(value);
    double widened = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), widened);
    return widened;
}

}  // namespace

JsonError::JsonError(std::string problem) : _problem(std::move(problem)), _message(_problem) {}

// Steps arrive innermost first: "x", then "[2]", then "items" gives "items[2].x". No point goes
// before a bracket. The problem is kept apart from the place so that the message can be rebuilt
// each time.
void JsonError::Within(std::string_view step) {
    const bool needsPoint = !_place.empty() && !_place.starts_with('[');
    _place = fmt::format("{}{}{}", step, needsPoint ? "." : "", _place);
    _message = fmt::format("{}: {}", _place, _problem);
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(WidenByDigits(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value finishes the copy before the old content is destroyed, so a value
// can be assigned from one of its own members.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

std::string Json::ToString() const {
    if (IsString()) {
        return AsString();
    }
    if (IsBool()) {
        return AsBool() ? "True" : "False";
    }
    return IsNull() ? "" : Dump();
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

// Tests how the number is stored, not its value: 2.0 held as a double is no integer here, yet
// `AsInt64` accepts it.
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

bool Json::AsBool() const {
    return IsBool() ? std::get<bool>(_value) : throw Mismatch("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    return std::in_range<int>(value) ? static_cast<int>(value) : throw Mismatch("a 32-bit integer");
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(_value);
    }
    const double* value = std::get_if<double>(&_value);
    // 3.0 passes and 3.5 does not. The bound keeps the cast defined; it also stops infinity, which
    // equals its own truncation, while NaN fails the equality.
    const bool isWhole = value && std::trunc(*value) == *value && std::abs(*value) < 0x1p63;
    return isWhole ? static_cast<std::int64_t>(*value) : throw Mismatch("an integer");
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // A cast of a number beyond the float's range would be undefined; such a number is infinite.
    const bool isBeyond = std::abs(value) > std::numeric_limits<float>::max();
    return static_cast<float>(isBeyond ? std::copysign(std::numeric_limits<double>::infinity(), value) : value);
}

double Json::AsDouble() const {
    if (IsInteger()) {
        return static_cast<double>(AsInt64());
    }
    return IsNumber() ? std::get<double>(_value) : throw Mismatch("a number");
}

const std::string& Json::AsString() const {
    // With a throw as the other branch, the conditional still yields the stored string itself, so
    // the returned reference is not bound to a temporary. It lives only as long as this value
    // keeps that string.
    return IsString() ? std::get<std::string>(_value) : throw Mismatch("a string");
}

const Json::Array& Json::Items() const {
    return IsArray() ? std::get<Array>(_value) : throw Mismatch("an array");
}

Json::Array& Json::Items() {
    // `std::as_const` picks the const overload, without which this would call itself forever.
    // Casting const away is allowed because this object is not const.
    return const_cast<Array&>(std::as_const(*this).Items());
}

const Json::Object& Json::Members() const {
    return IsObject() ? std::get<Object>(_value) : throw Mismatch("an object");
}

Json::Object& Json::Members() {
    return const_cast<Object&>(std::as_const(*this).Members());
}

std::size_t Json::Size() const {
    if (IsArray()) {
        return Items().size();
    }
    return IsObject() ? Members().size() : 0;
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? Members().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

// Even a mere lookup on a non-const value adds the key, so use `Find` or `Contains` to test for
// one. Any kind but null or an object throws.
Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        _value = Object();
    }
    return Members()[std::string(key)];
}

void Json::Push(Json item) {
    if (IsNull()) {
        _value = Array();
    }
    Items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Only an integer against a fraction is compared as doubles, so 2 equals 2.0. Two integers are
    // compared exactly, and `false` does not equal 0.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsDouble() == other.AsDouble();
    }
    return _value == other._value;
}

JsonCastError Json::Mismatch(std::string_view wanted) const {
    // Strings are not quoted back: they may be tokens, and errors are logged.
    const std::string found = IsObject() ? "an object" : IsArray() ? "an array" : IsString() ? "a string" : Dump();
    return JsonCastError(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace tarnwick
