#pragma once

#include "profile/saved/currency_type.h"

namespace tarnwick {

/// The aids that a player may take into one crime-scene game.
enum class BoosterType { Slowdown, Hints, Multiplier };
TARNWICK_ENUM(BoosterType, Slowdown, Hints, Multiplier);

namespace BoosterTypeExtensions {

/// The currency that counts the player's stock of a booster.
constexpr CurrencyType ToMappedCurrencyType(BoosterType type) {
    switch (type) {
        case BoosterType::Slowdown: return CurrencyType::BoosterSlowdown;
        case BoosterType::Hints: return CurrencyType::BoosterHints;
        case BoosterType::Multiplier: return CurrencyType::BoosterMultiplier;
    }
    return CurrencyType::Undefined;
}

}  // namespace BoosterTypeExtensions
}  // namespace tarnwick
