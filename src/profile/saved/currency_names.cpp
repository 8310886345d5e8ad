/*
 * Builds the text keys of currencies from their enum names, with exceptions for stars and
 * experience.
 */
#include "profile/saved/currency_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace tarnwick::CurrencyTypeExtensions {

std::string GetPartialCurrencyKey(CurrencyType currencyType) {
    // The key uses the singular, so the plural of stars becomes "ID_CURRENCY_STAR_PLURAL".
    if (currencyType == CurrencyType::Stars) {
        return "STAR";
    }
    std::string key(EnumName(currencyType));
    std::ranges::transform(key, key.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return key;
}

std::string GetLocalizationKey(CurrencyType currencyType, bool plural) {
    if (currencyType == CurrencyType::Xp) {
        return "ID_GENERAL_XP";
    }
    return fmt::format("ID_CURRENCY_{0}{1}", GetPartialCurrencyKey(currencyType), plural ? "_PLURAL" : "");
}

}  // namespace tarnwick::CurrencyTypeExtensions
