#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// Everything that the player holds an amount of. Saves store the numbers.
enum class CurrencyType {
    Undefined = -1,
    Soft,
    Hard,
    Stars,
    Energy,
    Xp,
    EnergyConsumableSmall,
    EnergyConsumableMedium,
    EnergyConsumableLarge,
    BoosterSlowdown,
    BoosterHints,
    BoosterMultiplier
};
TARNWICK_ENUM(CurrencyType, Undefined, Soft, Hard, Stars, Energy, Xp, EnergyConsumableSmall, EnergyConsumableMedium,
              EnergyConsumableLarge, BoosterSlowdown, BoosterHints, BoosterMultiplier);

}  // namespace tarnwick
