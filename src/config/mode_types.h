#pragma once

#include "engine/reflect/enum_names.h"

// The members' names are also the primary tags of the game configurations' overrides.
namespace tarnwick {

/// How a crime scene is played.
enum class GameplayModeType {
    None,
    HiddenObjectClassic,
    HiddenObjectMask,
    HiddenObjectCategory,
    HiddenObjectBeatTheClock,
    SpotTheDifference,
    Dusting,
    TilesSwap
};
TARNWICK_ENUM(GameplayModeType, None, HiddenObjectClassic, HiddenObjectMask, HiddenObjectCategory,
              HiddenObjectBeatTheClock, SpotTheDifference, Dusting, TilesSwap);

/// How a forensic clue is examined.
enum class MinigameModeType { None = -1, Jigsaw, Pile, Dusting };
TARNWICK_ENUM(MinigameModeType, None, Jigsaw, Pile, Dusting);

}  // namespace tarnwick
