#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/enum_names.h"

namespace tarnwick::EnumExtensions {

/// The text that the enumeration's own `DescriptionOf(value)` gives, or else the member's name.
template <NamedEnum Enum>
std::string GetEnumDescription(Enum value) {
    if constexpr (requires { DescriptionOf(value); }) {
        if (const std::string_view description = DescriptionOf(value); !description.empty()) {
            return std::string(description);
        }
    }
    return EnumName(value);
}

template <NamedEnum Enum>
int GetLength(Enum /*value*/ = {}) {
    return static_cast<int>(EnumNames::Of<Enum>().Entries().size());
}

/// Accepts only a member's exact name: no number and no other casing.
template <NamedEnum Enum>
std::optional<Enum> TryParse(std::string_view name) {
    for (const EnumNames::Entry& entry : EnumNames::Of<Enum>().Entries()) {
        if (entry.Name == name) {
            return static_cast<Enum>(entry.Number);
        }
    }
    return std::nullopt;
}

/// The value 0 when `TryParse` refuses.
template <NamedEnum Enum>
Enum GetEnumFromString(std::string_view name) {
    return TryParse<Enum>(name).value_or(Enum{});
}

}  // namespace tarnwick::EnumExtensions

/// Bit flags in integers and enumerations.
namespace tarnwick::FlagsHelper {

template <class T>
constexpr auto Bits(T flags) {
    return static_cast<std::make_unsigned_t<T>>(flags);
}

/// True when any bit of `flag` is set.
template <class T>
constexpr bool IsSet(T flags, T flag) {
    return (Bits(flags) & Bits(flag)) != 0;
}

template <class T>
constexpr void Set(T& flags, T flag) {
    flags = static_cast<T>(Bits(flags) | Bits(flag));
}

template <class T>
constexpr void Unset(T& flags, T flag) {
    flags = static_cast<T>(Bits(flags) & ~Bits(flag));
}

}  // namespace tarnwick::FlagsHelper
