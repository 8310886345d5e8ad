#pragma once

#include <fmt/format.h>

#include "config/mode_types.h"
#include "engine/text/unicode.h"

namespace tarnwick {

/// The key of a text that each game words in its own way: "ID_MINIGAME_DUSTING_HUD" for the purpose "HUD".
inline std::string MinigameTextKey(MinigameModeType mode, std::string_view purpose) {
    return fmt::format("ID_MINIGAME_{}_{}", Unicode::ToUpper(EnumName(mode)), purpose);
}

}  // namespace tarnwick
