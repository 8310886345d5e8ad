#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The stock pictures of the standard popup.
enum class GenericImage { Default, BackToMap, BronzeMedal, SilverMedal, GoldMedal, MissingStars };
TARNWICK_ENUM(GenericImage, Default, BackToMap, BronzeMedal, SilverMedal, GoldMedal, MissingStars);

}  // namespace tarnwick
