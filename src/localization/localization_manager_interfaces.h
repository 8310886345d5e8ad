#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/system_locale.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class TextAsset;

/// The loaded localization tables, filed by file key ("common", "credits", a case's key) and by locale code.
class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    /// Loads a table and answers its file key. An empty locale means the current one.
    virtual std::string Load(const std::shared_ptr<TextAsset>& asset, const std::string& locale) = 0;
    virtual std::string Load(const std::filesystem::path& path, const std::string& locale) = 0;
    /// Reads the table on a worker.
    virtual Routine LoadAsync(std::filesystem::path path, std::string locale, std::string languageKey) = 0;

    /// True when something was unloaded.
    virtual bool UnLoad(const std::string& fileKey) = 0;
    virtual bool UnLoad(const std::string& locale, const std::string& fileKey) = 0;
    virtual bool UnLoadWithFilePath(const std::filesystem::path& filePath) = 0;

    /// A key without a text answers itself.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& locale, const std::string& key) const = 0;
    virtual std::optional<std::vector<std::string>> GetKeys(const std::string& locale) const = 0;
    virtual std::optional<std::vector<std::string>> GetKeys(const std::string& fileKey,
                                                            const std::string& locale) const = 0;

    virtual void SetLocale(SystemLanguage language) = 0;
    /// A code such as "en-us".
    virtual std::string GetLocale() const = 0;
    virtual std::string GetLocale(SystemLanguage language) const = 0;
};

/// The game's localization manager, which also knows the markup of dialog lines and the device's country.
class IExtendedLocalizationManager : public virtual ILocalizationManager {
public:
    /// The key's text after `FindDelimiters`.
    virtual std::string GetStringWithBalise(const std::string& key,
                                            const std::vector<std::string>& evidenceIds) const = 0;
    /// Replaces each bracketed key by its text; "[Evidence_0]" stands for the first of `evidenceIds`.
    virtual std::string FindDelimiters(const std::string& text, const std::vector<std::string>& evidenceIds) const = 0;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string FormatCurrency(float amount, const std::string& currencyCode) const = 0;
};

}  // namespace tarnwick
