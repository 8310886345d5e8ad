#pragma once

#include <string>

#include "profile/saved/currency_type.h"

namespace tarnwick::CurrencyTypeExtensions {

std::string GetPartialCurrencyKey(CurrencyType currencyType);
/// The key of the currency's name, such as "ID_CURRENCY_SOFT_PLURAL".
std::string GetLocalizationKey(CurrencyType currencyType, bool plural);

}  // namespace tarnwick::CurrencyTypeExtensions
