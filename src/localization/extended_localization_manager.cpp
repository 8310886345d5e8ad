/*
 * Works out the player's locale from language and country, fills bracketed keys in texts and
 * formats amounts of money. The country comes from the device and is cached until the application
 * resumes; the locale found for a currency is kept for good. The methods are const, yet they
 * change these caches and register a listener, so a first call does more than later ones.
 */
#include "localization/extended_localization_manager.h"

#include <algorithm>
#include <array>

#include "core/extensions/string_extensions.h"
#include "di/injector.h"
#include "engine/text/unicode.h"
#include "frame/lifecycle/application_signals.h"
#include "frame/native/device_info.h"

namespace tarnwick {
namespace {

/// A supported language, with its locales inside and outside Europe.
struct LanguageLocales {
    SystemLanguage Language;
    const char* Code;
    const char* InEurope;
    const char* Elsewhere;
};

/// The first stands in for all others.
constexpr auto kLanguages = std::to_array<LanguageLocales>({
    {SystemLanguage::English, "en", "en-gb", "en-us"},
    {SystemLanguage::French, "fr", "fr-fr", "fr-ca"},
    {SystemLanguage::Spanish, "es", "es-es", "es-ar"},
    {SystemLanguage::Portuguese, "pt", "en-gb", "pt-br"},
    {SystemLanguage::German, "de", "de-de", "de-de"},
    {SystemLanguage::Italian, "it", "it-it", "it-it"},
    {SystemLanguage::Russian, "ru", "ru-ru", "ru-ru"},
    {SystemLanguage::Japanese, "ja", "ja-jp", "ja-jp"},
    {SystemLanguage::Korean, "ko", "ko-kr", "ko-kr"},
    {SystemLanguage::Chinese, "zh", "zh-cn", "zh-cn"},
    {SystemLanguage::ChineseSimplified, "zh", "zh-cn", "zh-cn"},
    {SystemLanguage::ChineseTraditional, "zh", "zh-tw", "zh-tw"},
});

constexpr std::array kEuropeanCountries{"at", "be", "bg", "cy", "cz", "de", "dk", "ee", "es", "fi",
                                        "fr", "gb", "gr", "hr", "hu", "ie", "it", "lt", "lu", "lv",
                                        "mt", "nl", "pl", "pt", "ro", "se", "si", "sk"};

// An unlisted language gets the first row, English, so the result is never missing.
const LanguageLocales& LocalesOf(SystemLanguage language) {
    const auto* found = std::ranges::find(kLanguages, language, &LanguageLocales::Language);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

/// A device may put its language before the country.
std::string DeviceCountry() {
    // An answer of "en_GB" splits into two pieces and gives "GB"; a plain "GB" is returned whole,
    // and an empty one becomes "us". The case is left as it came.
    const std::string answer = AndroidLocale::GetDeviceCountry();
    const std::vector<std::string> pieces = StringExtensions::Split(answer, "_-");
    if (pieces.size() > 1) {
        return pieces[1];
    }
    return answer.empty() ? "us" : answer;
}

}  // namespace

std::string ExtendedLocalizationManager::GetLocale() const {
    // The country table and the comparisons below are in lower case, so "GB" would match nothing
    // without this.
    const std::string country = Unicode::ToLower(GetCountryCode());
    const LanguageLocales& locales = LocalesOf(Language());
    if (IsChineseTraditional() && country == "hk") {
        return "zh-hk";
    }
    // Taiwan counts for both kinds of Chinese, Hong Kong only for the traditional. The view
    // compares characters; two plain char pointers would compare addresses.
    if (std::string_view(locales.Code) == "zh" && country == "tw") {
        return "zh-tw";
    }
    return std::ranges::count(kEuropeanCountries, country) > 0 ? locales.InEurope : locales.Elsewhere;
}

std::string ExtendedLocalizationManager::GetLocale(SystemLanguage language) const {
    return LocalesOf(language).Code;
}

SystemLanguage ExtendedLocalizationManager::GetSupportedLanguage(SystemLanguage language) const {
    return LocalesOf(language).Language;
}

std::string ExtendedLocalizationManager::GetStringWithBalise(const std::string& key,
                                                             const std::vector<std::string>& evidenceIds) const {
    return FindDelimiters(GetString(key), evidenceIds);
}

std::string ExtendedLocalizationManager::FindDelimiters(const std::string& text,
                                                        const std::vector<std::string>& evidenceIds) const {
    std::string result;
    std::size_t nextEvidence = 0;
    bool isBracketed = false;
    // Pieces outside and inside brackets take turns, which counts on Split giving an empty piece
    // when the text opens with a bracket.
    for (const std::string& piece : StringExtensions::Split(text, "[]")) {
        if (isBracketed) {
            // With the single evidence id ID_KNIFE, "[Evidence_0] by the [ID_DOOR]" looks up
            // ID_KNIFE for the first bracket, then ID_DOOR itself. Ids are used up in order, so a
            // number ahead of its turn is looked up as a plain key.
            const bool isEvidence = nextEvidence < evidenceIds.size() &&
                                    piece.find("Evidence_" + std::to_string(nextEvidence)) != std::string::npos;
            result += GetString(isEvidence ? evidenceIds[nextEvidence++] : piece);
        } else {
            result += piece;
        }
        isBracketed = !isBracketed;
    }
    return result;
}

std::string ExtendedLocalizationManager::GetCountryCode() const {
    ForgetCountryOnResume();
    if (_cachedCountryCode.empty()) {
        _cachedCountryCode = DeviceCountry();
    }
    return _cachedCountryCode;
}

std::string ExtendedLocalizationManager::FormatCurrency(float amount, const std::string& currencyCode) const {
    // A new currency creates an empty entry, filled just below. The system locale is stored as
    // well when no other is found.
    std::string& locale = _localesByCurrency[currencyCode];
    if (locale.empty()) {
        locale = Unicode::FindLocaleOfCurrency(currencyCode).value_or(Localization::SystemCurrentLocaleName());
    }
    return Unicode::FormatCurrency(amount, locale);
}

// The manager is made before the signal is bound, so it cannot simply inject it.
void ExtendedLocalizationManager::ForgetCountryOnResume() const {
    // Until the signal is bound each call tries again. After that the flag keeps further calls
    // from adding more listeners.
    const auto pauseSignal = _isListening ? nullptr : GetInjector()->TryGet<ApplicationPauseSignal>();
    if (!pauseSignal) {
        return;
    }
    _isListening = true;
    pauseSignal->Add(this, [this](bool paused) {
        if (!paused) {
            _cachedCountryCode.clear();
        }
    });
}

}  // namespace tarnwick
