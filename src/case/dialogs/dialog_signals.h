#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

struct LaunchDialogSignal : Signal<std::string> {};     // script id
struct DialogCompletedSignal : Signal<std::string> {};  // script id
struct HideDialogViewCompletedSignal : Signal<> {};
struct ResetDialogSignal : Signal<> {};

}  // namespace tarnwick
