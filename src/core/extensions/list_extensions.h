#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

/// List operations that check their indices: a bad one throws std::out_of_range and changes nothing.
namespace tarnwick::ListExtensions {

/// A draw below `count` from the generator that all shuffles share.
std::size_t NextShuffleIndex(std::size_t count);

template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t count = list.size(); count > 1; --count) {
        std::swap(list[NextShuffleIndex(count)], list[count - 1]);
    }
}

/// The default value for an index past the end.
template <class T>
T Get(const std::vector<T>& list, int index) {
    return index >= std::ssize(list) ? T() : list.at(static_cast<std::size_t>(index));
}

/// Appends default values until the list has an element at `index`.
template <class T>
void GrowTo(std::vector<T>& list, int index) {
    if (index >= std::ssize(list)) {
        list.resize(static_cast<std::size_t>(index) + 1);
    }
}

template <class T>
void Set(std::vector<T>& list, int index, std::type_identity_t<T> item) {
    GrowTo(list, index);
    list.at(static_cast<std::size_t>(index)) = std::move(item);
}

/// Removes an element by putting the last one in its place.
template <class T>
void SwapRemoveAt(std::vector<T>& list, std::ptrdiff_t index) {
    T& removed = list.at(static_cast<std::size_t>(index));
    std::swap(removed, list.back());
    list.pop_back();
}

template <class T>
void SwapRemove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    SwapRemoveAt(list, std::ranges::find(list, item) - list.begin());
}

template <class T>
void SwapRemoveIf(std::vector<T>& list, std::predicate<const T&> auto matches) {
    SwapRemoveAt(list, std::ranges::find_if(list, matches) - list.begin());
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, std::size_t index, std::size_t length) {
    if (index > data.size() || length > data.size() - index) {
        throw std::out_of_range("The range lies outside the list");
    }
    const auto part = std::span(data).subspan(index, length);
    return {part.begin(), part.end()};
}

}  // namespace tarnwick::ListExtensions
