#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// Where a rewarded video may be offered.
enum class AdsLocation { None, EnergyStore, HardCurrencyStore, PreGame, Laboratory };
TARNWICK_ENUM(AdsLocation, None, EnergyStore, HardCurrencyStore, PreGame, Laboratory);

}  // namespace tarnwick
