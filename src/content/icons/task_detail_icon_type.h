#pragma once

#include "engine/reflect/enum_names.h"

namespace tarnwick {

/// The icon beside the cost of a task.
enum class TaskDetailIconType { None, Energy, Timer, Star };
TARNWICK_ENUM(TaskDetailIconType, None, Energy, Timer, Star);

}  // namespace tarnwick
