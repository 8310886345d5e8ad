#pragma once

#include <string>

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// How thoroughly a case was solved. Saves store the numbers.
enum class MedalType { None, Bronze, Silver, Gold };
TARNWICK_ENUM(MedalType, None, Bronze, Silver, Gold);

namespace MedalTypeExtensions {

std::string GetLocalizationKey(MedalType medal);
std::string GetPopupBodyLocalizationKey(MedalType medal);

}  // namespace MedalTypeExtensions
}  // namespace tarnwick
