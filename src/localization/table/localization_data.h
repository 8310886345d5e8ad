#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/reflect/ordered_map.h"
#include "localization/table/locale_data.h"

namespace tarnwick {

class TextAsset;

/// The first 16 bytes of a table. Readers accept any version.
struct LocalizationHeader {
    std::int16_t Version = 1;
    std::string VersionTag = "alpha1";
    std::int16_t LocalesCount = 0;
};

/// The 16 bytes that tell where a locale's block lies in its table.
struct LocaleDefinition {
    std::string Code;
    std::int64_t Offset = 0;
};

/// One locale of a table, whose texts are absent until its block is read.
struct Locale {
    LocaleDefinition Definition;
    std::optional<LocaleData> Data;
};

/// A table of texts: a header, one definition for each locale, then their blocks. Only the block of the current
/// locale is read. Damage throws `LocalizationError`.
class LocalizationData {
public:
    static LocalizationData ReadFromFile(const std::filesystem::path& path);
    static LocalizationData ReadFromFile(std::shared_ptr<TextAsset> asset);

    /// Creates the folders that lead to the file.
    void SaveToFile(const std::filesystem::path& path) const;
    std::string GetBytes() const;

    /// Null if the table has that locale already; otherwise valid until the next one is added.
    Locale* CreateAndAddNewLocale(const std::string& code);
    /// Makes a formatted code current. With one that the table lacks, every key answers itself.
    void LoadLocale(const std::string& code, bool unloadPrevious = true);

    std::string GetString(const std::string& key) const;
    std::vector<std::string> GetKeys() const;

    const LocalizationHeader& Header() const { return _header; }
    const OrderedMap<std::string, Locale>& LocaleMap() const { return _localeMap; }
    const std::string& CurrentLocaleCode() const { return _currentLocaleCode; }

private:
    LocaleData ReadBlock(const Locale& locale) const;
    const LocaleData* CurrentData() const;

    std::shared_ptr<TextAsset> _source;
    LocalizationHeader _header;
    OrderedMap<std::string, Locale> _localeMap;
    std::string _currentLocaleCode;
};

namespace LocalizationDataUtils {

using TextsByKey = OrderedMap<std::string, std::string>;
using TextsByLocale = OrderedMap<std::string, TextsByKey>;

/// "en-us", "en_US" and "enUS" all become "enus".
std::string FormatToFourCharsCode(std::string_view locale);
LocaleData FromKeyValueDictionary(const TextsByKey& texts);
/// Throws when two locales have the same formatted code.
LocalizationData FromKeyValueByLocaleDictionary(const TextsByLocale& textsByLocale);

}  // namespace LocalizationDataUtils
}  // namespace tarnwick
