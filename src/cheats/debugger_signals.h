#pragma once

#include "di/signal.h"

namespace tarnwick {

/// The debugger's console has opened.
struct QuillDebuggerVisibleSignal : Signal<> {};
/// The debugger's console has closed.
struct QuillDebuggerHiddenSignal : Signal<> {};
/// Opens the scene that shows a text of every supported language.
struct LoadLocalisationTestSignal : Signal<> {};

}  // namespace tarnwick
