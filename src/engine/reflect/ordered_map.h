#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwick {

/// A map that keeps insertion order, spelled like the standard ones. Adding or erasing invalidates references, as in
/// a vector, and erasing takes linear time. A key must not be changed through an iterator.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _slots.clear();
    }

    iterator find(const auto& key) { return begin() + IndexOf(key); }
    const_iterator find(const auto& key) const { return begin() + IndexOf(key); }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The key's value, or null.
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        const auto entry = find(key);
        return entry == end() ? nullptr : &entry->second;
    }

    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const auto& key) const {
        if (const Value* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The map has no such key");
    }

    Value& operator[](const Key& key) { return emplace(key, Value()).first->second; }

    /// Adds the entry unless the key is present.
    std::pair<iterator, bool> emplace(Key key, Value value) {
        if (const auto entry = find(key); entry != end()) {
            return {entry, false};
        }
        Append(std::move(key), std::move(value));
        return {end() - 1, true};
    }

    /// A key that is present keeps its place.
    void insert_or_assign(Key key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
        } else {
            Append(std::move(key), std::move(value));
        }
    }

    iterator erase(const_iterator entry) {
        const auto index = entry - begin();
        _entries.erase(entry);
        Reindex();
        return begin() + index;
    }
    std::size_t erase(const Key& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return 0;
        }
        erase(entry);
        return 1;
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    /// Below this many entries a search is quicker than hashing.
    static constexpr std::size_t kIndexedFrom = 8;

    static std::size_t HashOf(const auto& key) {
        if constexpr (std::is_convertible_v<const decltype(key)&, std::string_view>) {
            return std::hash<std::string_view>()(key);
        } else {
            return std::hash<Key>()(static_cast<const Key&>(key));
        }
    }

    std::ptrdiff_t IndexOf(const auto& key) const {
        if (_slots.empty()) {
            auto entry = begin();
            while (entry != end() && !(entry->first == key)) {
                ++entry;
            }
            return entry - begin();
        }
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t occupant = _slots[slot];
            if (occupant == 0) {
                return static_cast<std::ptrdiff_t>(size());
            }
            if (_entries[occupant - 1].first == key) {
                return occupant - 1;
            }
        }
    }

    void Append(Key key, Value value) {
        _entries.emplace_back(std::move(key), std::move(value));
        if (_slots.empty() ? size() >= kIndexedFrom : size() * 2 > _slots.size()) {
            Reindex();
        } else if (!_slots.empty()) {
            Place(size() - 1);
        }
    }

    /// The slots are at least twice as many as the entries, so that a probe soon meets an empty one.
    void Reindex() {
        _slots.clear();
        if (size() < kIndexedFrom) {
            return;
        }
        _slots.resize(std::bit_ceil(size() * 4));
        for (std::size_t index = 0; index < size(); ++index) {
            Place(index);
        }
    }

    void Place(std::size_t index) {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = HashOf(_entries[index].first) & mask;
        while (_slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        _slots[slot] = static_cast<std::uint32_t>(index + 1);
    }

    std::vector<value_type> _entries;
    /// Open addressing over `_entries`: each slot holds an entry's index plus one, or 0 when empty.
    std::vector<std::uint32_t> _slots;
};

}  // namespace tarnwick
