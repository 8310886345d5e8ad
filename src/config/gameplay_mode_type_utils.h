#pragma once

#include <array>
#include <string>

#include "config/mode_types.h"

namespace tarnwick::GameplayModeTypeUtils {

constexpr bool IsHOGVariant(GameplayModeType mode) {
    return mode >= GameplayModeType::HiddenObjectClassic && mode <= GameplayModeType::HiddenObjectBeatTheClock;
}

/// The scene in which the mode is played.
inline std::string GameplayModeSceneName(GameplayModeType mode) {
    return IsHOGVariant(mode) ? "HiddenObject" : EnumName(mode);
}

/// The key of the mode's name; empty for `None`.
inline std::string GetLocalizationKey(GameplayModeType mode) {
    constexpr std::array kKeys{
        "",           "ID_CLASSIC",  "ID_MASK", "ID_CATEGORY", "ID_BEAT_THE_CLOCK", "ID_SPOT_THE_DIFFERENCE",
        "ID_DUSTING", "ID_TILE_SWAP"};
    const auto index = static_cast<std::size_t>(mode);
    return index < kKeys.size() ? kKeys[index] : "";
}

}  // namespace tarnwick::GameplayModeTypeUtils
