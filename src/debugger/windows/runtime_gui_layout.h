#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/reflect/enum_names.h"

namespace tarnwick::debugger {

/// The field editors of the runtime inspector, one row each: a name label, then the value. A text that does not read
/// as a number leaves the value as it was.
class RuntimeGUILayout {
public:
    static constexpr float _kNameMinSize = 100;
    static constexpr float _kVector3TextSize = 15;

    static float FloatField(std::string_view name, float value) { return FloatField_Internal(name, value); }
    static double DoubleField(std::string_view name, double value) { return DoubleField_Internal(name, value); }
    static int IntField(std::string_view name, int value) { return IntField_Internal(name, value); }
    static std::int64_t LongField(std::string_view name, std::int64_t value) { return LongField_Internal(name, value); }
    static std::string StringField(std::string_view name, std::string value) {
        return StringField_Internal(name, std::move(value));
    }

    static float FloatField_Internal(std::string_view name, float value, float nameWidth = _kNameMinSize);
    static double DoubleField_Internal(std::string_view name, double value, float nameWidth = _kNameMinSize);
    static int IntField_Internal(std::string_view name, int value, float nameWidth = _kNameMinSize);
    static std::int64_t LongField_Internal(std::string_view name, std::int64_t value, float nameWidth = _kNameMinSize);
    static std::string StringField_Internal(std::string_view name, std::string value, float nameWidth = _kNameMinSize);

    static bool BoolField(std::string_view name, bool value);
    /// Shows the member's name; the value is not edited.
    template <class Enum>
    static Enum EnumField(std::string_view name, Enum value) {
        EnumField(name, EnumNames::Of<Enum>(), static_cast<std::int64_t>(value));
        return value;
    }
    /// The same for a value known by its enumeration's names and its number, as a field's type gives them.
    static std::int64_t EnumField(std::string_view name, const EnumNames& names, std::int64_t number);

    /// `rowWidth` fixes the width of the whole row; 0 leaves it to the window.
    static Vec2 Vector2Field(std::string_view name, Vec2 value, float rowWidth = 0);
    static Vec3 Vector3Field(std::string_view name, Vec3 value, float rowWidth = 0);
    /// In the order w, x, y, z.
    static Vec4 Vector4Field(std::string_view name, Vec4 value, float rowWidth = 0);

    /// A row that only shows a value.
    static void ReadOnlyField(std::string_view name, std::string_view value);

    /// What an edited text gives for a number: the number when the whole text reads as one, else the old value.
    template <class T>
    static T Parsed(std::string_view text, T old);
};

}  // namespace tarnwick::debugger
