#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "config/build_info.h"
#include "core/extensions/enum_extensions.h"

/// How the getters of `BuildInfo` form their keys and read enumerations.
namespace tarnwick::BuildInfo::detail {

/// "client.vendric.<item>.<rest>"
inline std::string ItemKey(ConfiguredItem item, std::string_view rest) {
    return fmt::format("client.vendric.{}.{}", EnumName(item), rest);
}

inline std::string AppKey(std::string_view rest) {
    return ItemKey(ConfiguredItem::app, rest);
}

// "{}" in the key stands for the target platform, with "default" as its fallback. For a text or a list the
// "default" key must exist even when the platform has its own.
std::string PlatformString(const std::string& key);
TextList PlatformList(const std::string& key);
bool PlatformBool(const std::string& key);
int PlatformInt(const std::string& key);

/// The key that a "{}" key is read from: the platform's own where it is there, else "default".
std::string PlatformKeyInUse(const std::string& key);

/// The shipped text or list of a "{}" key, where the player's is of the right kind but of no use. A warning that
/// names the key in use comes first, once a run, as for a value of the wrong kind.
std::string ShippedPlatformString(const std::string& key, std::string_view why);
TextList ShippedPlatformList(const std::string& key, std::string_view why);
/// The same list without a word; empty where nothing was shipped.
TextList ShippedPlatformList(const std::string& key);

/// Throws for a name that is neither empty nor a member's.
template <class Enum>
Enum MemberNamed(const std::string& name, Enum whenEmpty, std::string_view enumLabel) {
    if (const auto member = name.empty() ? whenEmpty : EnumExtensions::TryParse<Enum>(name)) {
        return *member;
    }
    throw std::runtime_error(fmt::format("Enum item [{0}] was not found {1}", name, enumLabel));
}

/// A name of no member takes the shipped value instead.
template <class Enum>
Enum PlatformMember(const std::string& key, Enum whenEmpty, std::string_view enumLabel) {
    std::string name = PlatformString(key);
    if (!name.empty() && !EnumExtensions::TryParse<Enum>(name)) {
        name = ShippedPlatformString(key, fmt::format("names no {0}", enumLabel));
    }
    return MemberNamed(name, whenEmpty, enumLabel);
}

/// Skips the names of no member.
template <class Enum>
std::vector<Enum> MembersNamed(const TextList& names) {
    std::vector<Enum> members;
    for (const std::string& name : names) {
        if (const auto member = EnumExtensions::TryParse<Enum>(name)) {
            members.push_back(*member);
        }
    }
    return members;
}

}  // namespace tarnwick::BuildInfo::detail
