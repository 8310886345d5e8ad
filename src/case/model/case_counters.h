#pragma once

#include <string>

#include "engine/reflect/ordered_map.h"

namespace tarnwick {

/// What the player has done and spent in one case. The economy and the analytics count; the case only keeps them.
struct CaseCounters {
    /// The epoch time at which the present sitting began, and the seconds of the earlier ones.
    int SessionTimestamp = 0;
    int AccumulatedSessionTime = 0;
    int NbPlays = 0;
    int EnergyPacksCollected = 0;
    int EnergyPacksUsed = 0;
    int EnergyPacksEarned = 0;
    int ConsumablesSmallUsed = 0;
    int ConsumablesMediumUsed = 0;
    int ConsumablesLargeUsed = 0;
    int EnergyUsed = 0;
    int EnergyReceived = 0;
    int SoftCurrencyUsed = 0;
    int HardCurrencyUsed = 0;
    int HardCurrencyEarned = 0;
    int BoosterHintUsed = 0;
    int TimersSkipped = 0;
    int NotEnoughEnergyCounter = 0;
    int NbAccusations = 0;
    /// By timer id.
    OrderedMap<std::string, int> HardCurrencyUsedToSkipForTimer;

    int EnergyPacksBought() const { return EnergyPacksCollected - EnergyPacksEarned; }
};

}  // namespace tarnwick
