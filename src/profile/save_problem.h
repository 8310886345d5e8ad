#pragma once

#include <string_view>

#include "engine/event/promise.h"

namespace tarnwick {

/// Why a save file could not be read or written, as far as the error tells; the player is told which.
enum class SaveProblem { Unknown, NoSpace, NoPermission, Damaged };

/// The likely cause of a failed read or write of the save folder. An error that nests another is judged by the one
/// inside it.
SaveProblem SaveProblemOf(const Error& error);

/// The key of the text that names the cause to the player, such as "ID_SAVE_PROBLEM_NO_SPACE".
std::string_view SaveProblemTextKey(SaveProblem problem);

}  // namespace tarnwick
