/*
 * Reads, builds and writes the block of texts of one locale. All values lie end to end in _values,
 * _entries maps a key to its offset and length there, and _keys keeps the order. Values stay
 * escaped in storage and are unescaped at each look-up, so GetBytes writes them back as they were.
 */
#include "localization/table/locale_data.h"

#include <fmt/core.h>

#include "localization/table/binary_io.h"
#include "localization/table/unescape.h"

namespace tarnwick {
namespace {

constexpr std::string_view kSanityCheck = "sanityCheck";

}  // namespace

LocaleData LocaleData::Read(TableReader reader) {
    LocaleData data;
    std::int64_t valuesLength = 0;
    for (auto remaining = reader.Integer<std::int32_t>(); remaining > 0; --remaining) {
        const std::string key(reader.PrefixedText());
        const LocaleEntry entry{reader.Integer<std::int64_t>(), reader.Integer<std::int32_t>()};
        data.SetEntry(key, entry);
        // The block does not store the total size, so the lengths are summed to find where the
        // values end. A repeated key adds its length each time, though only its last entry is
        // kept.
        valuesLength += entry.Length;
    }
    data._values = reader.Bytes(valuesLength);
    if (const std::string_view check = reader.PrefixedText(); check != kSanityCheck) {
        throw LocalizationError(fmt::format(
            "Invalid LocaleData. Sanity check read {0} does not match expected value of {1}", check, kSanityCheck));
    }
    for (const auto& [key, entry] : data._entries) {
        data.StoredValue(entry);  // An entry that points outside the values fails now, not when it is shown.
    }
    return data;
}

std::string LocaleData::GetBytes() const {
    TableWriter writer;
    writer.Integer(static_cast<std::int32_t>(_keys.size()));
    // Follows _keys because an unordered_map has no fixed order; the same texts added in the same
    // order give the same bytes.
    for (const std::string& key : _keys) {
        writer.PrefixedText(key);
        writer.Integer(_entries.at(key).Offset);
        writer.Integer(_entries.at(key).Length);
    }
    writer.Bytes += _values;
    writer.PrefixedText(kSanityCheck);
    return writer.Bytes;
}

void LocaleData::Add(const std::string& key, const std::string& value) {
    if (!_entries.contains(key)) {
        // The offset is the size before the value is appended: "Hi" then "Bye" give {0, 2} and {2,
        // 3}.
        SetEntry(key, {std::ssize(_values), static_cast<std::int32_t>(value.size())});
        _values += value;
    }
}

std::string LocaleData::GetString(const std::string& key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? key : Unescape(StoredValue(entry->second));
}

std::string LocaleData::DebugEntries() const {
    std::string lines;
    for (const std::string& key : _keys) {
        lines += fmt::format("{0} : {1}\n", key, GetString(key));
    }
    return lines;
}

void LocaleData::SetEntry(const std::string& key, LocaleEntry entry) {
    // The second member is true only for a new key, so _keys gets no duplicates.
    if (_entries.insert_or_assign(key, entry).second) {
        _keys.push_back(key);
    }
}

// The view points into _values and is invalid once that string changes.
std::string_view LocaleData::StoredValue(LocaleEntry entry) const {
    return TableReader(_values, entry.Offset).Bytes(entry.Length);
}

}  // namespace tarnwick
