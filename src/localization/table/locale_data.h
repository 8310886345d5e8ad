#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarnwick {

class TableReader;

/// The texts of one locale. Its block in a table is the number of entries, each entry's key, offset and length,
/// the values end to end, and a closing check text.
class LocaleData {
public:
    /// Throws `LocalizationError` for a damaged block.
    static LocaleData Read(TableReader reader);
    std::string GetBytes() const;

    /// A key that is present keeps its first value.
    void Add(const std::string& key, const std::string& value);
    /// Unescaped. A key without a text answers itself.
    std::string GetString(const std::string& key) const;
    /// In the order they were added.
    const std::vector<std::string>& GetKeys() const { return _keys; }
    std::string DebugEntries() const;

private:
    struct LocaleEntry {
        std::int64_t Offset = 0;
        std::int32_t Length = 0;
    };

    void SetEntry(const std::string& key, LocaleEntry entry);
    std::string_view StoredValue(LocaleEntry entry) const;

    std::vector<std::string> _keys;
    std::unordered_map<std::string, LocaleEntry> _entries;
    std::string _values;
};

}  // namespace tarnwick
