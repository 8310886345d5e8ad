#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

namespace tarnwick {

/// The first match, or the default value: a null pointer for the lists of models that this is meant for.
template <std::ranges::input_range List, class Predicate>
std::ranges::range_value_t<List> SafeFind(const List& list, Predicate match) {
    const auto found = std::ranges::find_if(list, match);
    return found == std::ranges::end(list) ? std::ranges::range_value_t<List>() : *found;
}

template <class T, class Predicate>
T SafeFindLast(const std::vector<T>& list, Predicate match) {
    const auto found = std::find_if(list.rbegin(), list.rend(), match);
    return found == list.rend() ? T() : *found;
}

template <class T, class Predicate>
std::vector<T> SafeFindAll(const std::vector<T>& list, Predicate match) {
    std::vector<T> matches;
    std::ranges::copy_if(list, std::back_inserter(matches), match);
    return matches;
}

/// Removes the first match, and tells whether there was one.
template <class T, class Predicate>
bool SafeRemove(std::vector<T>& list, Predicate match) {
    const auto found = std::ranges::find_if(list, match);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

}  // namespace tarnwick
