#pragma once

#include <string>

#include "di/signal.h"

namespace tarnwick {

struct LaunchDialogSignal : Signal<std::string> {};            // script id
struct LaunchLaboratoryDialogSignal : Signal<std::string> {};  // script id
struct CaseDialogLoaded : Signal<> {};
struct DialogShownSignal : Signal<> {};
struct DialogHiddenSignal : Signal<> {};

// The requests to the overlay, and its answers.
struct PrepareDialogViewSignal : Signal<std::string> {};  // script id
struct PrepareDialogViewCompletedSignal : Signal<> {};
struct ShowDialogViewSignal : Signal<> {};
struct ShowDialogViewCompletedSignal : Signal<> {};
struct DialogCompletedSignal : Signal<std::string> {};  // script id
struct HideDialogViewSignal : Signal<> {};
struct HideDialogViewCompletedSignal : Signal<> {};
struct ResetDialogSignal : Signal<> {};

}  // namespace tarnwick
