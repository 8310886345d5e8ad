#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration its names, at namespace scope: `TARNWICK_ENUM(MedalType, None, Bronze, Silver, Gold);`
#define TARNWICK_ENUM(Enum, ...)                                               \
    [[maybe_unused]] inline const ::tarnwick::EnumNames& DescribeEnum(Enum) {  \
        using enum Enum;                                                       \
        static const ::tarnwick::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
        return names;                                                          \
    }                                                                          \
    static_assert(std::is_enum_v<Enum>)

namespace tarnwick {

/// The names and numbers of one enumeration, in the order listed.
class EnumNames {
public:
    struct Entry {
        std::string_view Name;
        std::int64_t Number;
    };

    EnumNames() = default;
    template <class Enum>
    EnumNames(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        for (const Enum value : values) {
            AddNext(commaSeparatedNames, static_cast<std::int64_t>(value));
        }
    }

    /// An enumeration without `TARNWICK_ENUM` has no names.
    template <class Enum>
    static const EnumNames& Of() {
        if constexpr (requires { DescribeEnum(Enum{}); }) {
            return DescribeEnum(Enum{});
        } else {
            return None();
        }
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    /// A value without a name gives its number.
    std::string NameOf(std::int64_t number) const;
    /// Accepts a name, in any letter case, or a decimal number.
    std::optional<std::int64_t> Parse(std::string_view text) const;

private:
    static const EnumNames& None();
    void AddNext(std::string_view& remainingNames, std::int64_t number);

    std::vector<Entry> _entries;
};

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { DescribeEnum(value); };

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

/// Accepts a name, in any letter case, or a decimal number.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    const auto number = DescribeEnum(Enum{}).Parse(text);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumNames::Entry& entry : DescribeEnum(Enum{}).Entries()) {
        values.push_back(static_cast<Enum>(entry.Number));
    }
    return values;
}

}  // namespace tarnwick
