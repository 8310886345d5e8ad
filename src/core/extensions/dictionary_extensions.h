#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json.h"

/// Lenient reads from a parsed JSON object.
namespace tarnwick::DictionaryExtension {

/// The value's text form; nothing for a missing key or null.
std::optional<std::string> Get(const Json& dictionary, std::string_view key);

/// The value converted to bool, int, std::uint32_t, float, std::vector<std::string> or Json::Array; the type's default
/// for a missing key or null. Fractions round to the nearest integer, halves to the even one. Throws `JsonCastError`
/// for a value that does not convert or does not fit.
template <class T>
T Get(const Json& dictionary, std::string_view key);

}  // namespace tarnwick::DictionaryExtension

namespace tarnwick {

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : defaultValue;
}

}  // namespace tarnwick
