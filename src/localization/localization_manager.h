#pragma once

#include <functional>

#include "di/inject.h"
#include "localization/localization_manager_interfaces.h"
#include "localization/table/localization_data.h"

namespace tarnwick {

/// Holds the loaded tables and looks texts up in them, in the order in which they were first loaded.
/// A table's name is a locale code of five characters, a separator and its file key: "en-us_common".
class LocalizationManager : public virtual ILocalizationManager, public Injectable {
public:
    LocalizationManager();

    std::string Load(const std::shared_ptr<TextAsset>& asset, const std::string& locale) override;
    std::string Load(const std::filesystem::path& path, const std::string& locale) override;
    Routine LoadAsync(std::filesystem::path path, std::string locale, std::string languageKey) override;

    bool UnLoad(const std::string& fileKey) override;
    bool UnLoad(const std::string& locale, const std::string& fileKey) override;
    bool UnLoadWithFilePath(const std::filesystem::path& filePath) override;

    std::string GetString(const std::string& key) const override;
    std::string GetString(const std::string& locale, const std::string& key) const override;
    std::optional<std::vector<std::string>> GetKeys(const std::string& locale) const override;
    std::optional<std::vector<std::string>> GetKeys(const std::string& fileKey,
                                                    const std::string& locale) const override;

    /// Loads nothing: texts are found again once the new locale's tables are loaded.
    void SetLocale(SystemLanguage language) override { _locale = language; }
    std::string GetLocale() const override { return GetLocale(Language()); }
    std::string GetLocale(SystemLanguage language) const override;
    /// English stands in for a language without texts.
    virtual SystemLanguage GetSupportedLanguage(SystemLanguage language) const;

protected:
    SystemLanguage Language() const { return GetSupportedLanguage(_locale); }

private:
    std::string File(const std::string& fileKey, const std::string& locale,
                     const std::function<LocalizationData()>& read);
    const LocalizationData* FindTable(const std::string& fileKey, const std::string& locale) const;

    /// By file key, then by formatted locale code.
    OrderedMap<std::string, OrderedMap<std::string, LocalizationData>> _data;
    bool _hasEverLoaded = false;
    SystemLanguage _locale;
};

/// One table for the whole run, apart from the manager's. Only `LocalizedText` reads it.
namespace Localization {

/// The table has no current locale until `SetLocale`.
void Load(const std::filesystem::path& path);
/// Reads on a worker. A failure is logged and leaves the table that is held.
Routine LoadAsync(std::filesystem::path path, std::string locale);
void SetLocale(const std::string& locale);
std::string GetLocale();
std::string GetString(const std::string& key);
std::optional<std::vector<std::string>> GetKeys();
std::string SystemCurrentLocaleName();

}  // namespace Localization
}  // namespace tarnwick
