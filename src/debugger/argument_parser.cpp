#include "debugger/argument_parser.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/extensions/string_extensions.h"
#include "engine/math/vec.h"
#include "engine/text/unicode.h"

namespace tarnwick::debugger {
namespace {

/// The whole text, white space around it allowed, must be the number.
template <class T>
bool ReadNumber(std::string_view text, T& value) {
    text = StringExtensions::Trim(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
constexpr std::string_view kTypeWord = "";
template <>
constexpr std::string_view kTypeWord<int> = "int";
template <>
constexpr std::string_view kTypeWord<std::int64_t> = "long";
template <>
constexpr std::string_view kTypeWord<float> = "float";
template <>
constexpr std::string_view kTypeWord<double> = "double";
template <>
constexpr std::string_view kTypeWord<Vec2> = "Vector2";
template <>
constexpr std::string_view kTypeWord<Vec3> = "Vector3";
template <>
constexpr std::string_view kTypeWord<Vec4> = "Vector4";

template <class T>
constexpr int kAxes = 0;
template <>
constexpr int kAxes<Vec2> = 2;
template <>
constexpr int kAxes<Vec3> = 3;
template <>
constexpr int kAxes<Vec4> = 4;

template <class T>
float& Axis(T& vector, int axis) {
    float* axes[] = {&vector.x, &vector.y, nullptr, nullptr};
    if constexpr (kAxes<T> >= 3) {
        axes[2] = &vector.z;
    }
    if constexpr (kAxes<T> >= 4) {
        axes[3] = &vector.w;
    }
    return *axes[axis];
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

void ArgumentParser::AddArgument(std::string arg) {
    _arguments.insert_or_assign(std::move(arg), std::nullopt);
}

void ArgumentParser::AddFlag(std::string flag) {
    _flags.insert_or_assign(std::move(flag), false);
}

bool ArgumentParser::ParseArgs(const std::vector<std::string>& argv) {
    _parameters = argv;
    for (std::size_t index = 1; index < argv.size(); ++index) {
        const std::string& word = argv[index];
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (auto* value = _arguments.Find(name)) {
            const auto second = equals == word.npos ? word.npos : word.find('=', equals + 1);
            if (equals != word.npos && second == word.npos) {
                *value = word.substr(equals + 1);
            } else {
                _parseError += fmt::format("Invalid input for parameter '{}'", name);
            }
        } else if (equals == word.npos) {
            if (bool* flag = _flags.Find(word)) {
                *flag = true;
            }
        }
    }
    return _parseError.empty();
}

std::string ArgumentParser::ParseError() const {
    return "***** There were errors while parsing *****\n" + _parseError;
}

bool ArgumentParser::GetFlag(std::string_view flagName) const {
    const bool* flag = _flags.Find(flagName);
    return flag && *flag;
}

std::optional<std::string> ArgumentParser::GetVal(std::string_view argName) const {
    const auto* value = _arguments.Find(argName);
    return value ? *value : std::optional<std::string>("");
}

template <class T>
T ArgumentParser::GetVal(std::string_view argName) {
    return ConvertValue<T>(GetVal(argName));
}

template <class T>
T ArgumentParser::GetValAt(std::size_t index) {
    if (index < _parameters.size()) {
        return ConvertValue<T>(_parameters[index]);
    }
    _parseError = fmt::format("Could not retrieve argument at position {}", index);
    return T();
}

template <class T>
bool ArgumentParser::TryGetValAt(std::size_t index, T& val) {
    if (index >= _parameters.size()) {
        val = T();
        return false;
    }
    val = GetValAt<T>(index);
    return _parseError.empty();
}

template <class T>
bool ArgumentParser::TryGetVal(std::string_view argName, T& val) {
    const auto* value = _arguments.Find(argName);
    if (!value || !*value || (*value)->empty()) {
        val = T();
        return false;
    }
    val = GetVal<T>(argName);
    return true;
}

template <class T>
T ArgumentParser::ConvertValue(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return T();
    }
    if constexpr (std::is_same_v<T, std::string>) {
        return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string word = Unicode::ToLower(StringExtensions::Trim(*text));
        if (word == "true" || word == "false") {
            return word == "true";
        }
        _parseError += fmt::format("\nArgument '{}' could not be parsed as 'bool' (true or false).", *text);
        return false;
    } else if constexpr (kAxes<T> > 0) {
        const auto parts = StringExtensions::Split(*text, ",");
        if (parts.size() != kAxes<T>) {
            _parseError += fmt::format(
                "\nArgument '{}' could not be parsed as '{}' because it has an invalid amount of parameters", *text,
                kTypeWord<T>);
            return T();
        }
        T vector{};
        for (int axis = 0; axis < kAxes<T>; ++axis) {
            if (!ReadNumber(parts[axis], Axis(vector, axis))) {
                _parseError += fmt::format(
                    "\nArgument '{}' could not be parsed as '{}' because value '{}' could not be parsed as float.",
                    *text, kTypeWord<T>, parts[axis]);
                return T();
            }
        }
        return vector;
    } else {
        T value{};
        if (ReadNumber(*text, value) && (!std::is_floating_point_v<T> || std::isfinite(value))) {
            return value;
        }
        _parseError += fmt::format("\nArgument '{}' could not be parsed as '{}'.", *text, kTypeWord<T>);
        return T();
    }
}

#define TARNWICK_ARGUMENT_TYPE(T)                                  \
    template T ArgumentParser::GetVal<T>(std::string_view);        \
    template T ArgumentParser::GetValAt<T>(std::size_t);           \
    template bool ArgumentParser::TryGetValAt<T>(std::size_t, T&); \
    template bool ArgumentParser::TryGetVal<T>(std::string_view, T&);
TARNWICK_ARGUMENT_TYPE(bool)
TARNWICK_ARGUMENT_TYPE(int)
TARNWICK_ARGUMENT_TYPE(std::int64_t)
TARNWICK_ARGUMENT_TYPE(float)
TARNWICK_ARGUMENT_TYPE(double)
TARNWICK_ARGUMENT_TYPE(std::string)
TARNWICK_ARGUMENT_TYPE(Vec2)
TARNWICK_ARGUMENT_TYPE(Vec3)
TARNWICK_ARGUMENT_TYPE(Vec4)
#undef TARNWICK_ARGUMENT_TYPE

Color ColorConverter::HexToRGB(std::string_view color) {
    std::string upper = Unicode::ToUpper(color);
    upper.resize(std::max<std::size_t>(upper.size(), 6), '0');
    const auto channel = [&](std::size_t first) {
        return static_cast<float>(16 * HexDigit(upper[first]) + HexDigit(upper[first + 1])) / 255.0F;
    };
    return {channel(0), channel(2), channel(4), upper.size() == 8 ? channel(6) : 1.0F};
}

std::string ColorConverter::RGBToHex(Color color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const int value = std::clamp(static_cast<int>(std::lround(channel * 255.0F)), 0, 255);
        hex += kDigits[value / 16];
        hex += kDigits[value % 16];
    }
    return hex;
}

}  // namespace tarnwick::debugger
