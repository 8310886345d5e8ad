#pragma once

#include <map>

#include "engine/reflect/ordered_map.h"

namespace tarnwick {

/// A dictionary in which reading a missing key with `[]` adds the default value.
template <class Key, class Value>
using CoreDictionary = std::map<Key, Value>;

/// A dictionary that can be a field of authored data, where it is a JSON object. It keeps the authored order.
template <class Key, class Value>
using SerializableDictionary = OrderedMap<Key, Value>;

}  // namespace tarnwick
