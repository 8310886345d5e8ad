/*
 * Joins the table manager and the extended interface in one object; both inherit
 * ILocalizationManager virtually, so there is a single base and one set of overrides.
 */
#pragma once

#include <map>

#include "localization/localization_manager.h"

namespace tarnwick {

/// The game's manager, whose locale also depends on the device's country.
class ExtendedLocalizationManager : public LocalizationManager, public IExtendedLocalizationManager {
public:
    std::string GetLocale() const override;
    /// Two letters.
    std::string GetLocale(SystemLanguage language) const override;
    // The base's Language() calls this override, so the current language passes through it too,
    // not just one given by a caller.
    SystemLanguage GetSupportedLanguage(SystemLanguage language) const override;
    // Compares after GetSupportedLanguage, so the answer can differ from the language that was
    // set.
    bool IsChineseTraditional() const { return Language() == SystemLanguage::ChineseTraditional; }

    std::string GetStringWithBalise(const std::string& key, const std::vector<std::string>& evidenceIds) const override;
    std::string FindDelimiters(const std::string& text, const std::vector<std::string>& evidenceIds) const override;
    std::string GetCountryCode() const override;
    std::string FormatCurrency(float amount, const std::string& currencyCode) const override;

private:
    void ForgetCountryOnResume() const;

    mutable bool _isListening = false;
    mutable std::string _cachedCountryCode;
    mutable std::map<std::string, std::string> _localesByCurrency;
};

}  // namespace tarnwick
