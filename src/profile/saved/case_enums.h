#pragma once

#include "engine/reflect/enum_names.h"

// Saves hold these as numbers.
namespace tarnwick {

/// How far the player has come with a part of a case. The order counts: code asks for "at least `Available`".
enum class CaseComponentState { Unknown, Available, Active, Ready, Completed };
TARNWICK_ENUM(CaseComponentState, Unknown, Available, Active, Ready, Completed);

enum class CaseUnlockType { Free, Paid, Waited, Social };
TARNWICK_ENUM(CaseUnlockType, Free, Paid, Waited, Social);

/// `Active` once the tracker has announced the task.
enum class TaskState { New, Active, Completed };
TARNWICK_ENUM(TaskState, New, Active, Completed);

}  // namespace tarnwick
